#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace standin {

/// 32 bits at a byte offset.
struct NumberField {
    std::size_t offset;
};

/// A terminated UTF-16 text at a byte offset.
struct TextField {
    std::size_t offset;
    std::size_t capacity;  ///< In characters, the terminator included.
};

/// The bytes of a record that the printer shares with the library.
struct Block {
    std::string bytes;

    static Block Zeroed(std::size_t size) { return {std::string(size, '\0')}; }
    static Block CopyOf(const void* data, std::size_t size) { return {{static_cast<const char*>(data), size}}; }

    std::uint32_t Get(NumberField field) const;
    std::wstring Get(TextField field) const;
    void Set(NumberField field, std::uint32_t value);
    /// Cuts the text to fit.
    void Set(TextField field, std::wstring_view text);

    Block Part(std::size_t offset, std::size_t size) const { return {bytes.substr(offset, size)}; }
    void SetPart(std::size_t offset, const Block& part) { bytes.replace(offset, part.bytes.size(), part.bytes); }

    /// Scrambled, or descrambled: RC4 under the first 40 bits of the MD5 digest of the padded key text.
    Block Scrambled(std::string_view keyText) const;
};

}  // namespace standin
