#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace zav::ornivex::printer {

/// The most characters that a driver gives of a paper's name.
inline constexpr std::size_t kPaperNameLength = 64;

struct DriverPaper {
    long number;
    POINT size;  ///< In tenths of a millimetre.
    std::wstring name;
};

/// The papers that a printer's driver offers. Throws prnUnknownError when it does not tell.
std::vector<DriverPaper> ReadDriverPapers(const wchar_t* printerName);

}  // namespace zav::ornivex::printer
