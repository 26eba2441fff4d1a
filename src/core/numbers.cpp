#include "core/numbers.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <stdexcept>
#include <string>

namespace zav::ornivex {
namespace {

/// The run of `characters` after the leading blanks and a plus sign, as narrow text.
std::string LeadingRun(std::wstring_view text, std::wstring_view characters) {
    text.remove_prefix(std::min(text.find_first_not_of(L" \t\r\n"), text.size()));
    if (text.starts_with(L'+') && !text.starts_with(L"+-")) text.remove_prefix(1);
    std::string run;
    for (const wchar_t character : text.substr(0, text.find_first_not_of(characters)))
        run += static_cast<char>(character);
    return run;
}

std::wstring Format(double value, std::chars_format format, int precision) {
    constexpr int kMostWholeDigits = std::numeric_limits<double>::max_exponent10 + 1;
    std::string text(sizeof "-." + kMostWholeDigits + precision, '\0');
    return {text.data(), std::to_chars(text.data(), text.data() + text.size(), value, format, precision).ptr};
}

}  // namespace

std::optional<double> LeadingNumber(std::wstring_view text) {
    const std::string run = LeadingRun(text, L"0123456789.-+eE");
    double value = 0;
    if (std::from_chars(run.data(), run.data() + run.size(), value).ec != std::errc{}) return std::nullopt;
    return value;
}

double RequireNumber(std::wstring_view text) {
    if (const auto number = LeadingNumber(text)) return *number;
    throw std::runtime_error{"Numeric expected"};
}

std::int32_t LeadingInteger(std::wstring_view text) {
    constexpr std::int32_t kLimit = std::numeric_limits<std::int32_t>::max();
    const std::string run = LeadingRun(text, L"0123456789-");
    std::int32_t value = 0;
    if (std::from_chars(run.data(), run.data() + run.size(), value).ec == std::errc::result_out_of_range)
        return run.starts_with('-') ? -kLimit : kLimit;
    return std::max(value, -kLimit);
}

std::wstring NumberText(double value) { return Format(value, std::chars_format::general, 6); }

std::wstring FixedNumberText(double value, int decimals) { return Format(value, std::chars_format::fixed, decimals); }

}  // namespace zav::ornivex
