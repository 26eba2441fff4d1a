#pragma once

#include "office/word/heading_styles.h"
#include "office/word/structure_records.h"

namespace zav::ornivex::printer {

/// Those styles of `bookmarkDepth`, or of Word's own nine headings when it is empty, that the document uses.
HeadingStyleMap BuildHeadingStyleMap(const AutomationObject& document, std::wstring_view bookmarkDepth);

/// Writes the visible characters of each page, with the list numbers of paragraphs in the `headings` styles, and then
/// the links that the REF fields make.
void WritePageRecords(const AutomationObject& document, StructureRecords& records, long pages,
                      const HeadingStyleMap& headings);

}  // namespace zav::ornivex::printer
