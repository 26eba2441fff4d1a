#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zav::ornivex {

// Numbers are read and written the same under every locale. Blanks and a sign may come first; reading stops at the
// first character that does not fit.

/// The decimal number, with an optional fraction and exponent, that `text` begins with.
std::optional<double> LeadingNumber(std::wstring_view text);
/// The same, but throws std::runtime_error when there is none.
double RequireNumber(std::wstring_view text);

/// The integer that `text` begins with, limited to plus or minus 2^31 - 1; 0 when there is none.
std::int32_t LeadingInteger(std::wstring_view text);

/// `value` with at most six significant digits and no trailing zeros.
std::wstring NumberText(double value);
/// `value` with exactly that many decimals.
std::wstring FixedNumberText(double value, int decimals);

}  // namespace zav::ornivex
