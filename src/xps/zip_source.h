#pragma once

#include <windows.h>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/unique_handle.h"

namespace zav::ornivex::printer {

/// The file of an archive, read through a buffer: minizip asks for its headers one byte at a time.
class ZipSource {
public:
    /// Others may go on reading the file. One that cannot be opened is like an empty one.
    explicit ZipSource(const std::wstring& path);

    std::uint64_t Size() const { return m_size; }
    std::uint64_t Position() const { return m_position; }
    void Seek(std::uint64_t position) { m_position = position; }

    /// Gives the number of bytes read, which is short at the end of the file or on failure.
    std::size_t Read(std::span<std::uint8_t> target);

private:
    bool FillBuffer();

    UniqueHandle m_file;
    std::uint64_t m_size = 0;
    std::uint64_t m_position = 0;
    std::vector<std::uint8_t> m_buffer;
    std::uint64_t m_bufferStart = 0;
    DWORD m_buffered = 0;
};

}  // namespace zav::ornivex::printer
