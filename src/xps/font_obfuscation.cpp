/*
 * Restores an embedded font in place by XORing its first 32 bytes with the 16-byte key that the
 * GUID in its file name spells.
 */
#include "xps/font_obfuscation.h"

#include <array>
#include <stdexcept>

#include "xps/font_file.h"

namespace zav::ornivex::printer {
namespace {

constexpr std::size_t kObfuscatedSize = 32;
constexpr std::size_t kGuidLength = 36;
/// Where the digits of each byte of the key stand in the GUID.
constexpr std::array<std::size_t, 16> kKeyPositions = {34, 32, 30, 28, 26, 24, 21, 19, 16, 14, 11, 9, 6, 4, 2, 0};

int HexValue(wchar_t digit) {
    if (digit >= L'0' && digit <= L'9') return digit - L'0';
    if (digit >= L'a' && digit <= L'f') return digit - L'a' + 10;
    if (digit >= L'A' && digit <= L'F') return digit - L'A' + 10;
    throw std::runtime_error{"Invalid hex digit"};
}

}  // namespace

void DeobfuscateFont(std::wstring_view name, std::span<std::uint8_t> font) {
    if (font.size() < kObfuscatedSize || name.empty()) throw std::runtime_error{TT::kInvalidFont};
    // Without a separator find_last_of gives npos, and adding 1 wraps to 0, so the name stays
    // whole.
    name.remove_prefix(name.find_last_of(L"\\/") + 1);
    const std::wstring_view guid = name.substr(0, name.rfind(L'.'));
    if (guid.size() != kGuidLength) throw std::runtime_error{"Obfuscated font component name too short"};

    for (std::size_t index = 0; index < kObfuscatedSize; ++index) {
        // The key serves twice, for bytes 0 to 15 and 16 to 31. Byte 0 takes the digits at 34 and
        // 35: if they are "A7", it is XORed with 0xA7.
        const std::size_t position = kKeyPositions[index % kKeyPositions.size()];
        font[index] ^= static_cast<std::uint8_t>(HexValue(guid[position]) << 4 | HexValue(guid[position + 1]));
    }
}

}  // namespace zav::ornivex::printer
