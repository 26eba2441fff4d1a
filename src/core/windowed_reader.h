#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <stdexcept>
#include <vector>

#include "core/byte_reader.h"

namespace zav::ornivex {

/// Fills `into` with the bytes of a source from `offset` on; what it cannot read stays 0.
using ReadAt = std::function<void(std::uint64_t offset, std::span<std::uint8_t> into)>;

/// Reads a range of outside bytes that need not be held whole: it keeps a window of them, read ahead from where it was
/// needed, so that a walk in order reads each byte once. Whatever would leave the range throws std::runtime_error
/// with the given message, as ByteReader does.
class WindowedReader {
public:
    static constexpr std::size_t kWindowSize = 64 * 1024;

    /// `read` and `errorMessage` must outlive the reader and its slices.
    WindowedReader(const ReadAt& read, std::uint64_t size, const char* errorMessage)
        : WindowedReader{read, 0, size, errorMessage} {}

    std::uint64_t Size() const { return m_size; }
    std::uint64_t Position() const { return m_position; }
    std::uint64_t Remaining() const { return m_size - m_position; }

    void Require(bool condition) const {
        if (!condition) throw std::runtime_error{m_errorMessage};
    }

    void Seek(std::uint64_t position) {
        Require(position <= Size());
        m_position = position;
    }

    void Skip(std::uint64_t count) {
        Require(count <= Remaining());
        m_position += count;
    }

    /// The next `count` bytes, at most a window of them. They stay valid until the reader takes bytes again.
    Bytes Take(std::size_t count) {
        Require(count <= Remaining() && count <= kWindowSize);
        if (m_position < m_windowStart || m_position + count > m_windowStart + m_window.size()) Fill();
        m_position += count;
        return Bytes{m_window}.subspan(m_position - count - m_windowStart, count);
    }

    template <class Integer>
    Integer LittleEndian() {
        return ByteReader{Take(sizeof(Integer)), m_errorMessage}.LittleEndian<Integer>();
    }

    /// A reader of the `count` bytes at `offset` alone, with a window of its own.
    WindowedReader Slice(std::uint64_t offset, std::uint64_t count) const {
        Require(offset <= Size() && count <= Size() - offset);
        return {*m_read, m_begin + offset, count, m_errorMessage};
    }

private:
    WindowedReader(const ReadAt& read, std::uint64_t begin, std::uint64_t size, const char* errorMessage)
        : m_read{&read}, m_begin{begin}, m_size{size}, m_errorMessage{errorMessage} {}

    void Fill() {
        m_windowStart = m_position;
        m_window.assign(static_cast<std::size_t>(std::min<std::uint64_t>(kWindowSize, Remaining())), 0);
        (*m_read)(m_begin + m_windowStart, m_window);
    }

    const ReadAt* m_read;
    std::uint64_t m_begin;
    std::uint64_t m_size;
    const char* m_errorMessage;
    std::uint64_t m_position = 0;
    std::vector<std::uint8_t> m_window;
    std::uint64_t m_windowStart = 0;
};

}  // namespace zav::ornivex
