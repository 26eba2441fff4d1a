#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "xps/font_file.h"

namespace zav::ornivex::printer::TT {

/// Maps text to the glyphs of a font. Its time and memory follow the size of the 'cmap' table, never the size of the
/// ranges that the table claims.
class CharacterMapper {
public:
    /// The font's bytes must outlive the object.
    explicit CharacterMapper(const FontFile& font) : m_cmap{font.GetTable(Tag("cmap"))} {}

    /// The glyph of each character, 0 for one that the font lacks. Throws std::runtime_error when the font has no
    /// suitable map, or when it maps code points and `text` has a broken surrogate pair.
    std::vector<std::uint32_t> Map(std::wstring_view text);

private:
    /// The glyph of every UTF-16 code unit.
    class UnitTable {
    public:
        explicit UnitTable(Bytes cmap);
        bool IsUsable() const { return m_usable; }
        std::vector<std::uint32_t> Map(std::wstring_view text) const;

    private:
        bool DecodeSegments(Bytes subtable);
        bool DecodeMacRoman(Bytes subtable);

        std::vector<std::uint16_t> m_glyphs;
        bool m_usable = false;
    };

    /// The glyphs of ranges of code points.
    class CodePointTable {
    public:
        explicit CodePointTable(Bytes cmap);
        bool IsUsable() const { return m_usable; }
        std::vector<std::uint32_t> Map(std::wstring_view text) const;

    private:
        struct Range {
            std::uint32_t first;
            std::uint32_t firstGlyph;
        };

        std::map<std::uint32_t, Range> m_rangesByLast;
        bool m_usable = false;
    };

    const UnitTable& Units();
    const CodePointTable& CodePoints();

    Bytes m_cmap;
    std::optional<UnitTable> m_units;
    std::optional<CodePointTable> m_codePoints;
};

}  // namespace zav::ornivex::printer::TT
