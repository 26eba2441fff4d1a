#pragma once

#include <cstddef>
#include <string_view>

namespace zav::ornivex::printer {

/// Scrambles or descrambles in place, with RC4 under a key derived from `keyText`: of 128 bits when `keyBits` says so,
/// else of 40. Every call starts a new stream, so a record has to be passed whole.
void ScrambleBuffer(void* data, std::size_t length, unsigned keyBits, std::string_view keyText);

/// For the job exchange file.
void ScrambleExchangeData(void* data, std::size_t length);
/// For the settings store and the product-information file.
void ScrambleSettingsData(void* data, std::size_t length);

}  // namespace zav::ornivex::printer
