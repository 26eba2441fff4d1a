#include "system/device_names.h"

#include <algorithm>

namespace zav::ornivex::printer {
namespace {

bool EqualsIgnoringAsciiCase(std::wstring_view text, std::wstring_view upper) {
    const auto toUpper = [](wchar_t c) { return c >= L'a' && c <= L'z' ? static_cast<wchar_t>(c - L'a' + L'A') : c; };
    return std::ranges::equal(text, upper, {}, toUpper);
}

// The superscript digits 1 to 3 count as digits here.
bool IsPortDigit(wchar_t c) { return (c >= L'0' && c <= L'9') || c == L'\u00B9' || c == L'\u00B2' || c == L'\u00B3'; }

}  // namespace

bool IsDeviceName(std::wstring_view fileName) {
    std::wstring_view base = fileName.substr(0, fileName.find(L'.'));
    base = base.substr(0, base.find_last_not_of(L' ') + 1);
    if (base.size() != 3 && base.size() != 4) return false;
    const std::wstring_view stem = base.substr(0, 3);
    if (base.size() == 3)
        return std::ranges::any_of(std::initializer_list<std::wstring_view>{L"CON", L"PRN", L"AUX", L"NUL"},
                                   [&](std::wstring_view name) { return EqualsIgnoringAsciiCase(stem, name); });
    return (EqualsIgnoringAsciiCase(stem, L"COM") || EqualsIgnoringAsciiCase(stem, L"LPT")) && IsPortDigit(base[3]);
}

}  // namespace zav::ornivex::printer
