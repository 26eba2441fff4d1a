/*
 * Reads a file through one buffer, which Read copies from while the position lies within it and
 * FillBuffer reloads from the position when it does not; Seek only moves the position, so the next
 * Read decides whether the buffer still serves.
 */
#include "xps/zip_source.h"

#include <algorithm>

namespace zav::ornivex::printer {
namespace {

constexpr DWORD kBufferSize = 16384;

}  // namespace

ZipSource::ZipSource(const std::wstring& path)
    : m_file{CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr)},
      m_buffer(kBufferSize) {
    LARGE_INTEGER size;
    if (m_file && GetFileSizeEx(m_file.Get(), &size)) m_size = size.QuadPart;
}

std::size_t ZipSource::Read(std::span<std::uint8_t> target) {
    std::size_t done = 0;
    // The subtraction is unsigned: after a seek back from a buffer at 16384 to 100 it wraps to a
    // huge number, which counts as outside the buffer and forces a refill.
    while (done < target.size() && (m_position - m_bufferStart < m_buffered || FillBuffer())) {
        const std::size_t offset = m_position - m_bufferStart;
        const std::size_t count = std::min(target.size() - done, m_buffered - offset);
        std::copy_n(m_buffer.data() + offset, count, target.data() + done);
        done += count;
        m_position += count;
    }
    return done;
}

bool ZipSource::FillBuffer() {
    if (m_position >= m_size) return false;
    m_bufferStart = m_position;
    OVERLAPPED at{};
    at.Offset = static_cast<DWORD>(m_position);
    at.OffsetHigh = static_cast<DWORD>(m_position >> 32);
    if (!ReadFile(m_file.Get(), m_buffer.data(), kBufferSize, &m_buffered, &at)) m_buffered = 0;
    return m_buffered > 0;
}

}  // namespace zav::ornivex::printer
