#pragma once

#include <string_view>

namespace zav::ornivex::printer {

/// Whether Windows takes a file of this name, in any folder, for a device, as it does "nul.pdf" and "COM1 .txt": what
/// comes before its first dot, without trailing blanks, is CON, PRN, AUX, NUL, or COM or LPT with one digit, in any
/// case.
bool IsDeviceName(std::wstring_view fileName);

}  // namespace zav::ornivex::printer
