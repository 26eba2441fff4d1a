#pragma once

#include <cstddef>
#include <cstdint>

#include "printer/block.h"

namespace standin {

inline constexpr const wchar_t* kPrinterName = L"Ornivex SDK 7";
inline constexpr const wchar_t* kVendorName = L"Zavitek";
inline constexpr const wchar_t* kProductName = L"Quillharbor7";
inline constexpr const wchar_t* kCommunicationName = L"ZAVOrnivex7";
inline constexpr const char* kDriverFile = "ornivexdrv.dll";

/// The product-information record.
namespace product_info {

inline constexpr std::size_t kSize = 6728;
inline constexpr std::uint32_t kSignatureValue = 0xE71CDF20;

inline constexpr NumberField kSignature{0};
inline constexpr NumberField kValidSize{4};
inline constexpr TextField kPrinter{524, 256};
inline constexpr TextField kVendor{1036, 256};
inline constexpr TextField kCommunication{1548, 256};

}  // namespace product_info
}  // namespace standin
