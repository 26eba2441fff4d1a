/*
 * Builds a command line from arbitrary text and checks that splitting it gives back the same
 * arguments.
 */
#include <vector>

#include "fuzzing.h"
#include "system/command_line.h"

namespace zav::ornivex::printer::test {
namespace {

// Splits a command line by the published rules of CommandLineToArgvW.
std::vector<std::wstring> Split(std::wstring_view text) {
    std::vector<std::wstring> arguments(1);
    bool quoted = false;
    std::size_t backslashes = 0;
    for (const wchar_t c : text.substr(0, text.find(L'\0'))) {
        std::wstring& argument = arguments.back();
        if (c == L'"') {
            // Before a quote, backslashes count in pairs: of three, (3 + 1) / 2 = 2 are dropped,
            // one stays, and the odd count makes the quote literal.
            argument.resize(argument.size() - (backslashes + 1) / 2);
            if (backslashes % 2)
                argument += c;
            else
                quoted = !quoted;
        } else if ((c == L' ' || c == L'\t') && !quoted) {
            arguments.emplace_back();
        } else {
            argument += c;
        }
        backslashes = c == L'\\' ? backslashes + 1 : 0;
    }
    return arguments;
}

}  // namespace

void Fuzz(Bytes input) {
    const std::wstring value = AsText(input);
    // c_str() cuts the value at its first null, so only the part before it is expected back.
    const std::wstring arrives = value.c_str();
    const std::wstring text = CommandLine{L"a b.exe"}.Switch(L"/i", value).Argument(value).Argument(L"last").Text();
    Check(Split(text) == std::vector<std::wstring>{L"a b.exe", L"/i", arrives, arrives, L"last"});
}

}  // namespace zav::ornivex::printer::test
