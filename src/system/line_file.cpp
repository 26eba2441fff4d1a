#include "system/line_file.h"

namespace zav::ornivex::printer {
namespace {

constexpr std::size_t kFlushSize = 65536;

}  // namespace

LineFile::LineFile(const std::wstring& path)
    : m_file{CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, CREATE_ALWAYS,
                         FILE_ATTRIBUTE_NORMAL, nullptr)} {
    if (m_file) m_guard.Reset(path);
}

std::wstring LineFile::Finish() {
    Flush();
    if (!IsGood()) return {};
    m_file.Reset();
    return m_guard.Release();
}

void LineFile::EndLine() {
    m_pending += "\r\n";
    if (m_pending.size() >= kFlushSize) Flush();
}

void LineFile::Flush() {
    DWORD written = 0;
    if (m_file) WriteFile(m_file.Get(), m_pending.data(), static_cast<DWORD>(m_pending.size()), &written, nullptr);
    if (written != m_pending.size()) m_file.Reset();
    m_pending.clear();
}

}  // namespace zav::ornivex::printer
