#include "xps/record_file.h"

#include <charconv>

namespace zav::ornivex::printer {
namespace {

constexpr std::size_t kFlushSize = 65536;
constexpr int kSignificantDigits = 6;

}  // namespace

RecordFile::RecordFile(const std::wstring& path)
    : m_file{CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, CREATE_ALWAYS,
                         FILE_ATTRIBUTE_NORMAL, nullptr)} {
    if (m_file) m_guard.Reset(path);
}

std::wstring RecordFile::Finish() {
    Flush();
    if (!IsGood()) return {};
    m_file.Reset();
    return m_guard.Release();
}

void RecordFile::AddField(std::string_view text) {
    if (!text.empty()) m_pending.append(" ").append(text);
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

void RecordFile::EndLine() {
    m_pending += "\r\n";
    if (m_pending.size() >= kFlushSize) Flush();
}

void RecordFile::Flush() {
    DWORD written = 0;
    if (m_file) WriteFile(m_file.Get(), m_pending.data(), static_cast<DWORD>(m_pending.size()), &written, nullptr);
    if (written != m_pending.size()) m_file.Reset();
    m_pending.clear();
}

}  // namespace zav::ornivex::printer
