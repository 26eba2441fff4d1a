#pragma once

#include <cstddef>
#include <cstdint>

namespace zav::ornivex::printer {

inline constexpr std::uint32_t PRODUCTINFO_SIGNATURE = 0xE71CDF20;

/// Describes the installed product. CPrinter loads it; every job and settings object keeps a copy.
struct ZAVPRODUCTINFO {
    std::uint32_t signature;  ///< PRODUCTINFO_SIGNATURE
    std::uint32_t size;       ///< The bytes that are valid; those behind them are zero.
    std::uint8_t reserved1[516];
    wchar_t printerName[256];        ///< The PDF printer.
    wchar_t vendorName[256];         ///< With the printer name, names the key of the PDF settings store.
    wchar_t communicationName[256];  ///< Names the windows and pipes that receive print events.
    std::uint8_t reserved2[4668];
};

static_assert(sizeof(ZAVPRODUCTINFO) == 6728);
static_assert(offsetof(ZAVPRODUCTINFO, size) == 4);
static_assert(offsetof(ZAVPRODUCTINFO, printerName) == 524);
static_assert(offsetof(ZAVPRODUCTINFO, vendorName) == 1036);
static_assert(offsetof(ZAVPRODUCTINFO, communicationName) == 1548);
static_assert(offsetof(ZAVPRODUCTINFO, reserved2) == 2060);

}  // namespace zav::ornivex::printer
