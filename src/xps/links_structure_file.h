#pragma once

#include <string>

#include "core/reading_watch.h"
#include "system/unpack_budget.h"

namespace zav::ornivex::printer {

class XmlLiteModule;

/// Writes the file that tells the printer side what the printed pages of an XPS package do not carry: fonts, document
/// properties, page sizes, the outline and, `withLinks`, the clickable areas. It lies in the working folder and is
/// named after the job's `uid`.
///
/// Gives the file's path, or the empty path when the package has no readable document or the file cannot be written.
/// Throws PackageTooLarge when the package would unpack to more than its UnpackBudget, ReadingAbandoned as `watch`
/// does, and std::runtime_error for a damaged font or a part whose pieces do not fit together. Only a file whose path
/// is given is left behind.
std::wstring CreateLinksStructureFile(const XmlLiteModule& xmlLite, const std::wstring& packagePath,
                                      const std::wstring& uid, bool withLinks, const ReadingWatch& watch = {});

}  // namespace zav::ornivex::printer
