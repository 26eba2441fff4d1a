#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "core/byte_reader.h"

namespace zav::ornivex::printer::TT {

inline constexpr char kInvalidFont[] = "Invalid font";
inline constexpr std::uint16_t kPostScriptNameId = 6;

/// The number that stands for a table's four characters.
constexpr std::uint32_t Tag(std::string_view characters) {
    std::uint32_t tag = 0;
    for (const char character : characters) tag = tag << 8 | static_cast<std::uint8_t>(character);
    return tag;
}

/// The number at `offset` of a font or table; throws std::runtime_error when it does not lie within.
template <class Integer>
Integer NumberAt(Bytes bytes, std::uint64_t offset) {
    ByteReader reader{bytes, kInvalidFont};
    reader.Seek(offset);
    return reader.BigEndian<Integer>();
}

struct TableRecord {
    std::uint32_t checksum;
    std::uint32_t offset;
    std::uint32_t length;
};

class HorizontalMetrics {
public:
    HorizontalMetrics(Bytes hmtx, std::uint16_t count, std::uint16_t unitsPerEm)
        : m_hmtx{hmtx}, m_count{count}, m_unitsPerEm{unitsPerEm} {}

    /// In thousandths of an em. Glyph 0, the missing character, has no width.
    std::uint32_t GetAdvanceWidth(std::uint32_t glyph) const;

private:
    Bytes m_hmtx;
    std::uint32_t m_count;
    std::uint32_t m_unitsPerEm;
};

/// In ems; the descent is normally negative.
struct AscentDescent {
    double ascent;
    double descent;
};

/// A TrueType or OpenType font in memory. Its operations throw std::runtime_error when the font cannot answer them.
class FontFile {
public:
    /// `bytes` must outlive the object. A collection, or anything else that is no single font, has no tables.
    explicit FontFile(Bytes bytes);

    const std::map<std::uint32_t, TableRecord>& GetDirectory() const { return m_directory; }

    /// Without data (a null pointer) when the table is missing, shorter than `minimumSize` or not within the font.
    Bytes GetTable(std::uint32_t tag, std::size_t minimumSize = 0) const;

    /// The most suitable text of the 'name' table for `nameId`; empty when there is none.
    std::wstring GetName(std::uint16_t nameId) const;

    HorizontalMetrics GetHorizontalMetrics() const;
    AscentDescent GetAscentDescent() const;

private:
    std::uint16_t UnitsPerEm() const;

    Bytes m_bytes;
    std::map<std::uint32_t, TableRecord> m_directory;
};

}  // namespace zav::ornivex::printer::TT
