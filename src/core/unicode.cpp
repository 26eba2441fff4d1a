#include "core/unicode.h"

#include <algorithm>

namespace zav::ornivex {

namespace {

// Lower case, with the final sigma as the plain one, which is the lower case of its capital.
std::wstring FoldCase(std::wstring_view text) {
    std::wstring folded = ToLower(text);
    std::ranges::replace(folded, L'\u03C2', L'\u03C3');
    return folded;
}

}  // namespace

std::wstring ToLower(std::wstring_view text) {
    std::wstring lower{text};
    CharLowerBuffW(lower.data(), static_cast<DWORD>(lower.size()));
    return lower;
}

bool EqualsIgnoringCase(std::wstring_view a, std::wstring_view b) {
    if (a.size() != b.size()) return false;
    const int length = static_cast<int>(a.size());
    return length == 0 || CompareStringOrdinal(a.data(), length, b.data(), length, TRUE) == CSTR_EQUAL;
}

bool StartsWithIgnoringCase(std::wstring_view text, std::wstring_view start) {
    return FoldCase(text).starts_with(FoldCase(start));
}

bool ContainsIgnoringCase(std::wstring_view text, std::wstring_view part) {
    return FoldCase(text).find(FoldCase(part)) != std::wstring::npos;
}

std::wstring MultiByteToWideString(UINT codePage, std::string_view text) {
    const auto convert = [&](wchar_t* buffer, std::size_t size) {
        return MultiByteToWideChar(codePage, 0, text.data(), static_cast<int>(text.size()), buffer,
                                   static_cast<int>(size));
    };
    std::wstring wide(convert(nullptr, 0), L'\0');
    convert(wide.data(), wide.size());
    return wide;
}

std::string WideToMultiByteString(UINT codePage, std::wstring_view text) {
    const auto convert = [&](char* buffer, std::size_t size) {
        return WideCharToMultiByte(codePage, 0, text.data(), static_cast<int>(text.size()), buffer,
                                   static_cast<int>(size), nullptr, nullptr);
    };
    std::string narrow(convert(nullptr, 0), '\0');
    convert(narrow.data(), narrow.size());
    return narrow;
}

}  // namespace zav::ornivex
