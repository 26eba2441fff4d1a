#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "system/automation_object.h"

namespace zav::ornivex::printer {

enum class StructureFileStatus { kDone = 0, kNoDocument = 2, kCannotWrite = 3 };

/// Describes an open Word document as it is laid out, so that the printer can place links and bookmarks in the PDF.
/// `linkFlags` and `bookmarkDepth` are those of _t_WordOption. Throws ComError, and leaves the document, its view and
/// its selection changed. A file that was begun and not completed is deleted.
///
/// The file is ANSI text with one record a line. Positions count from 0 and pages from 1:
///
///     Hyperlink ADDRESS START END      InternalLink LOCATION START END      Bookmark NAME START
///     InlineShape START END            Table START END                      Frame START END
///     Char POSITION CODE 0 PAGE LIST   #Rollover                            Header PAGE CODE     Footer PAGE CODE
StructureFileStatus WriteWordStructureFile(const AutomationObject& document, const std::wstring& path,
                                           std::uint32_t linkFlags, std::wstring_view bookmarkDepth);

}  // namespace zav::ornivex::printer
