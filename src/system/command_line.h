#pragma once

#include <string>
#include <string_view>

namespace zav::ornivex::printer {

/// `value` in double quotes, escaped so that CommandLineToArgvW reads it back as exactly one argument.
std::wstring QuoteArgument(std::wstring_view value);

/// The command line of a program to start. No value can break out of its argument.
class CommandLine {
public:
    explicit CommandLine(std::wstring program);

    /// Adds `name "value"`.
    CommandLine& Switch(std::wstring_view name, std::wstring_view value) { return Argument(name).Quoted(value); }
    /// Adds `"value"`.
    CommandLine& Quoted(std::wstring_view value);
    /// Adds `value`, in quotes only if it needs them.
    CommandLine& Argument(std::wstring_view value);

    const std::wstring& Program() const { return m_program; }
    const std::wstring& Text() const { return m_text; }

private:
    std::wstring m_program;
    std::wstring m_text;
};

}  // namespace zav::ornivex::printer
