#pragma once

#include <string>
#include <string_view>

namespace zav::ornivex::printer {

/// Reduces a name that a stranger chose to one that, appended to a folder, names a file in that folder: no path, no
/// stream, no device. Empty when nothing is left of it.
std::wstring PlainFileName(std::wstring_view name);

}  // namespace zav::ornivex::printer
