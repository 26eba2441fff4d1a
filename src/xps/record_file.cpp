#include "xps/record_file.h"

#include <charconv>

namespace zav::ornivex::printer {
namespace {

constexpr int kSignificantDigits = 6;

}  // namespace

void RecordFile::AddField(std::string_view text) {
    if (text.empty()) return;
    m_line += ' ';
    m_line += text;
}

void RecordFile::AddField(std::wstring_view text) {
    std::string digits;
    digits.reserve(4 * text.size());
    for (const wchar_t unit : text) {
        for (int shift = 12; shift >= 0; shift -= 4) digits += "0123456789abcdef"[unit >> shift & 0xF];
    }
    AddField(digits);
}

void RecordFile::AddField(std::int32_t number) { AddField(std::to_string(number)); }

void RecordFile::AddField(double number) {
    char text[32];
    const auto written = std::to_chars(text, std::end(text), number, std::chars_format::general, kSignificantDigits);
    AddField(std::string_view{text, written.ptr});
}

void RecordFile::AddField(PagePoint point) {
    for (const double coordinate : {point.x, point.y}) AddField(coordinate);
}

void RecordFile::AddField(const PageRect& area) {
    for (const double coordinate : {area.x1, area.y1, area.x2, area.y2}) AddField(coordinate);
}

}  // namespace zav::ornivex::printer
