#pragma once

#include <algorithm>
#include <stdexcept>
#include <string_view>

#include "core/numbers.h"

namespace zav::ornivex::printer {

/// Takes the operators, numbers and commas of path data or a matrix in order, skipping the blanks before each.
/// Throws std::runtime_error when what is asked for does not come next.
class GeometryScanner {
public:
    explicit GeometryScanner(std::wstring_view text) : m_rest{text} { Advance(0); }

    bool AtEnd() const { return m_rest.empty(); }
    bool AtNumber() const { return m_rest.substr(0, 1).find_first_of(kNumberCharacters) == 0; }

    /// The next character; zero at the end.
    wchar_t Character() {
        const std::wstring_view taken = Advance(1);
        return taken.empty() ? L'\0' : taken.front();
    }

    /// Takes a whole run of digits, dots and minus signs, and gives the number that it begins with.
    double Number() { return RequireNumber(Advance(m_rest.find_first_not_of(kNumberCharacters))); }

    double NumberAfterComma() {
        if (Character() != L',') throw std::runtime_error{"',' expected"};
        return Number();
    }

private:
    static constexpr std::wstring_view kNumberCharacters = L"0123456789.-";

    std::wstring_view Advance(std::size_t count) {
        const std::wstring_view taken = m_rest.substr(0, count);
        m_rest.remove_prefix(std::min(m_rest.find_first_not_of(L' ', taken.size()), m_rest.size()));
        return taken;
    }

    std::wstring_view m_rest;
};

}  // namespace zav::ornivex::printer
