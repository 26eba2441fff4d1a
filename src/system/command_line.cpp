#include "system/command_line.h"

#include <utility>

namespace zav::ornivex::printer {

std::wstring QuoteArgument(std::wstring_view value) {
    std::wstring quoted{L'"'};
    std::size_t backslashes = 0;
    // Backslashes are literal, except in a run that ends at a quote: there they are doubled.
    for (const wchar_t c : value.substr(0, value.find(L'\0'))) {
        if (c == L'"') quoted.append(backslashes + 1, L'\\');
        backslashes = c == L'\\' ? backslashes + 1 : 0;
        quoted += c;
    }
    return quoted.append(backslashes, L'\\') + L'"';
}

CommandLine::CommandLine(std::wstring program) : m_program{std::move(program)}, m_text{L'"' + m_program + L'"'} {}

CommandLine& CommandLine::Quoted(std::wstring_view value) {
    m_text += L' ' + QuoteArgument(value);
    return *this;
}

CommandLine& CommandLine::Argument(std::wstring_view value) {
    constexpr wchar_t kSpecial[] = L" \t\n\v\"";  // With the terminator.
    if (value.empty() || value.find_first_of(kSpecial, 0, std::size(kSpecial)) != value.npos) return Quoted(value);
    (m_text += L' ') += value;
    return *this;
}

}  // namespace zav::ornivex::printer
