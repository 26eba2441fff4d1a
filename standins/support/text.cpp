/*
 * Converts between UTF-8 and UTF-16, each time into a buffer of the largest possible size that is
 * then cut to the length written.
 */
#include "support/text.h"

#include <windows.h>

namespace standin {

std::wstring Wide(std::string_view utf8) {
    std::wstring wide(utf8.size(), L'\0');
    const int size = static_cast<int>(utf8.size());
    wide.resize(MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data(), size));
    return wide;
}

std::string Utf8(std::wstring_view wide) {
    // A UTF-16 unit needs at most three bytes; a surrogate pair takes four for its two units.
    std::string utf8(3 * wide.size(), '\0');
    const int size = static_cast<int>(wide.size());
    utf8.resize(WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, utf8.data(), 3 * size, nullptr, nullptr));
    return utf8;
}

}  // namespace standin
