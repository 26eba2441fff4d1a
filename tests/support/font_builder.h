#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace zav::ornivex::printer::test {

/// Big-endian numbers of 16 and of 32 bits.
std::string Words(const std::vector<int>& values);
std::string Longs(const std::vector<std::uint32_t>& values);

struct FontName {
    int platform, encoding, language;
    std::string bytes;
};

/// A 'name' table of PostScript names.
std::string NameTable(const std::vector<FontName>& names);

struct CmapSubtable {
    int platform, encoding;
    std::string bytes;
};

std::string CmapTable(const std::vector<CmapSubtable>& subtables);

struct CmapSegment {
    int first, last, delta, rangeOffset = 0;
};

/// A subtable of format 4.
std::string SegmentSubtable(const std::vector<CmapSegment>& segments, const std::vector<int>& glyphs = {});

/// A font's tables by their tags.
using FontTables = std::map<std::string, std::string>;

/// "Tiny": ascent 0.75, descent -0.25; "A" is 0.5 wide, "B" and "C" 0.25.
FontTables TinyFont();

/// Lists the tables against the order of their tags, each with its tag for a checksum.
std::string BuildFont(const FontTables& tables);

}  // namespace zav::ornivex::printer::test
