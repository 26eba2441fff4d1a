#pragma once

#include <string>
#include <string_view>

namespace standin {

// Stand-ins keep text as UTF-8 and widen it where Windows wants it.
std::wstring Wide(std::string_view utf8);
std::string Utf8(std::wstring_view wide);

}  // namespace standin
