#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace zav::ornivex::printer {

/// Undoes the obfuscation of an embedded font, whose key is the GUID that names its part or file.
/// Throws std::runtime_error when the font is too short or its name is no GUID.
void DeobfuscateFont(std::wstring_view name, std::span<std::uint8_t> font);

}  // namespace zav::ornivex::printer
