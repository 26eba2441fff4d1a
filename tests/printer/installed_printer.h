#pragma once

#include <zavprnlib/printer.h>
#include <zavprnlib/printer_setting.h>

#include <memory>

#include "support/testing.h"

namespace zav::ornivex::printer::test {

inline constexpr const wchar_t* kPdfPrinter = L"Ornivex SDK 7";
inline constexpr const wchar_t* kOtherPrinter = L"Office Laser";
inline constexpr const char* kDriver = "ornivexdrv.dll";

/// The user's current settings of the installed printer.
template <class Setting = CPDFSetting>
std::unique_ptr<Setting> LoadSetting() {
    return std::unique_ptr<Setting>{Setting::GetNewInstance(CPrinter{}.GetProductInfo())};
}

}  // namespace zav::ornivex::printer::test
