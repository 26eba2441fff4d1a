#pragma once

#include "office/word/structure_records.h"

namespace zav::ornivex::printer {

/// Writes the characters of the header and the footer that each page shows.
void WriteHeaderFooterRecords(const AutomationObject& document, StructureRecords& records, long pages);

}  // namespace zav::ornivex::printer
