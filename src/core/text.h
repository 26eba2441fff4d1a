#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

namespace zav::ornivex {

/// `text`, with null standing for the empty text.
constexpr std::wstring_view TextOrEmpty(const wchar_t* text) { return text ? text : L""; }

constexpr bool Contains(std::wstring_view text, std::wstring_view part) {
    return text.find(part) != std::wstring_view::npos;
}

/// Stores `text` in a record's field: cut to fit, terminated, the rest zero. `text` may point into the field.
template <std::size_t Capacity>
constexpr void CopyText(wchar_t (&field)[Capacity], std::wstring_view text) {
    const std::size_t length = std::min(text.size(), Capacity - 1);
    std::char_traits<wchar_t>::move(field, text.data(), length);
    std::fill(field + length, field + Capacity, L'\0');
}

/// The text in a record's field, which need not be terminated.
template <std::size_t Capacity>
constexpr std::wstring_view FieldText(const wchar_t (&field)[Capacity]) {
    return {field, std::find(field, field + Capacity - 1, L'\0')};
}

/// Makes fields that came from outside safe to use as terminated texts.
template <std::size_t... Capacity>
constexpr void TerminateText(wchar_t (&... fields)[Capacity]) {
    ((fields[Capacity - 1] = L'\0'), ...);
}

/// `text` without the blanks (U+0020 only) at both ends.
constexpr std::wstring_view TrimBlanks(std::wstring_view text) {
    const std::size_t first = text.find_first_not_of(L' ');
    if (first == std::wstring_view::npos) return {};
    return text.substr(first, text.find_last_not_of(L' ') - first + 1);
}

}  // namespace zav::ornivex
