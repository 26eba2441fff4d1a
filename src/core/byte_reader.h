#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>

namespace zav::ornivex {

using Bytes = std::span<const std::uint8_t>;

/// Reads outside bytes in order. Whatever would leave them throws std::runtime_error with the given message.
class ByteReader {
public:
    /// `errorMessage` must outlive the reader.
    ByteReader(Bytes bytes, const char* errorMessage) : m_bytes{bytes}, m_errorMessage{errorMessage} {}

    std::size_t Size() const { return m_bytes.size(); }
    std::size_t Position() const { return m_position; }
    std::size_t Remaining() const { return Size() - m_position; }

    void Require(bool condition) const {
        if (!condition) throw std::runtime_error{m_errorMessage};
    }

    void Seek(std::uint64_t position) {
        Require(position <= Size());
        m_position = position;
    }

    Bytes Take(std::uint64_t count) {
        Require(count <= Remaining());
        m_position += count;
        return m_bytes.subspan(m_position - count, count);
    }

    void Skip(std::uint64_t count) { Take(count); }

    /// A reader of the `count` bytes at `offset` alone.
    ByteReader Slice(std::uint64_t offset, std::uint64_t count) const {
        Require(offset <= Size() && count <= Size() - offset);
        return {m_bytes.subspan(offset, count), m_errorMessage};
    }

    template <class Integer>
    Integer BigEndian() {
        std::uint64_t value = 0;
        for (const std::uint8_t byte : Take(sizeof(Integer))) value = value << 8 | byte;
        return static_cast<Integer>(value);
    }

    template <class Integer>
    Integer LittleEndian() {
        std::uint64_t value = 0;
        const Bytes bytes = Take(sizeof(Integer));
        for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte) value = value << 8 | *byte;
        return static_cast<Integer>(value);
    }

private:
    Bytes m_bytes;
    const char* m_errorMessage;
    std::size_t m_position = 0;
};

}  // namespace zav::ornivex
