#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace zav::ornivex {

std::wstring ToLower(std::wstring_view text);
bool EqualsIgnoringCase(std::wstring_view a, std::wstring_view b);
bool StartsWithIgnoringCase(std::wstring_view text, std::wstring_view start);
bool ContainsIgnoringCase(std::wstring_view text, std::wstring_view part);

std::wstring MultiByteToWideString(UINT codePage, std::string_view text);
std::string WideToMultiByteString(UINT codePage, std::wstring_view text);

}  // namespace zav::ornivex
