#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace zav::ornivex {

std::wstring ToLower(std::wstring_view text);
bool EqualsIgnoringCase(std::wstring_view a, std::wstring_view b);

std::wstring MultiByteToWideString(UINT codePage, std::string_view text);
std::string WideToMultiByteString(UINT codePage, std::wstring_view text);

}  // namespace zav::ornivex
