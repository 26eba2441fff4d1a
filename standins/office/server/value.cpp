#include "office/server/value.h"

#include <cstdio>
#include <cstdlib>

#include "support/text.h"

namespace standin::office {
namespace {

std::string Quote(const std::string& text) {
    std::string quoted = "\"";
    for (const char c : text) quoted += c == '\n' ? "\\n" : c == '\r' ? "\\r" : std::string(1, c);
    return quoted + '"';
}

}  // namespace

Value::Value(const std::string& utf8) : m_value{Wide(utf8)} {}

double Value::Real(double fallback) const {
    if (const bool* flag = If<bool>()) return *flag ? -1 : 0;
    const auto number = [&]<class T>([[maybe_unused]] const T& held) -> double {
        if constexpr (std::is_arithmetic_v<T>) return held;
        return fallback;
    };
    return std::visit(number, m_value);
}

std::wstring Value::Text() const { return If<std::wstring>() ? *If<std::wstring>() : L""; }

std::string Value::Describe() const {
    if (IsEmpty()) return "empty";
    if (If<bool>()) return Bool() ? "true" : "false";
    if (If<std::wstring>()) return Quote(Utf8(Text()));
    if (If<Object>()) return "nothing";
    char number[32];
    std::snprintf(number, sizeof number, If<float>() ? "%.6g" : "%.10g", Real());
    return number;
}

Value Value::Like(const std::string& word) const {
    if (If<std::wstring>()) return word;

    char* end = nullptr;
    const double number = word == "true" ? -1 : word == "false" ? 0 : std::strtod(word.c_str(), &end);
    if (end && (*end || word.empty())) return word;
    const auto sameType = [&]<class T>(const T&) -> Value {
        if constexpr (std::is_arithmetic_v<T>) return static_cast<T>(number);
        return number;
    };
    return std::visit(sameType, m_value);
}

}  // namespace standin::office
