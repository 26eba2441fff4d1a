#include "support/font_builder.h"

namespace zav::ornivex::printer::test {
namespace {

template <class Container>
int SizeOf(const Container& container) {
    return static_cast<int>(container.size());
}

}  // namespace

std::string Words(const std::vector<int>& values) {
    std::string bytes;
    for (const int value : values) bytes += {static_cast<char>(value >> 8), static_cast<char>(value)};
    return bytes;
}

std::string Longs(const std::vector<std::uint32_t>& values) {
    std::string bytes;
    for (const std::uint32_t value : values) bytes += Words({static_cast<int>(value >> 16), static_cast<int>(value)});
    return bytes;
}

std::string NameTable(const std::vector<FontName>& names) {
    std::string records = Words({0, SizeOf(names), 6 + 12 * SizeOf(names)});
    std::string storage;
    for (const auto& [platform, encoding, language, bytes] : names) {
        records += Words({platform, encoding, language, 6, SizeOf(bytes), SizeOf(storage)});
        storage += bytes;
    }
    return records + storage;
}

std::string CmapTable(const std::vector<CmapSubtable>& subtables) {
    std::string records = Words({0, SizeOf(subtables)});
    std::string storage;
    for (const auto& [platform, encoding, bytes] : subtables) {
        records += Words({platform, encoding}) + Longs({4u + 8 * SizeOf(subtables) + SizeOf(storage)});
        storage += bytes;
    }
    return records + storage;
}

std::string SegmentSubtable(const std::vector<CmapSegment>& segments, const std::vector<int>& glyphs) {
    const auto column = [&](int CmapSegment::*field) {
        std::string bytes;
        for (const CmapSegment& segment : segments) bytes += Words({segment.*field});
        return bytes;
    };
    const std::string arrays = column(&CmapSegment::last) + Words({0}) + column(&CmapSegment::first) +
                               column(&CmapSegment::delta) + column(&CmapSegment::rangeOffset) + Words(glyphs);
    return Words({4, 14 + SizeOf(arrays), 0, 2 * SizeOf(segments), 0, 0, 0}) + arrays;
}

FontTables TinyFont() {
    return {{"cmap", CmapTable({{3, 1, SegmentSubtable({{'A', 'C', 1 - 'A'}})}})},
            {"head", std::string(18, '\0') + Words({2048}) + std::string(34, '\0')},
            {"hhea", Words({1, 0, 1536, -512}) + std::string(26, '\0') + Words({3})},
            {"hmtx", Words({2048, 0, 1024, 0, 512, 0})},
            {"name", NameTable({{1, 0, 0, "Tiny"}})}};
}

std::string BuildFont(const FontTables& tables) {
    std::string records;
    std::string storage;
    for (const auto& [tag, bytes] : tables) {
        records.insert(0, tag + tag + Longs({12u + 16 * SizeOf(tables) + SizeOf(storage), 0u + SizeOf(bytes)}));
        storage += bytes;
    }
    return Words({1, 0, SizeOf(tables), 0, 0, 0}) + records + storage;
}

}  // namespace zav::ornivex::printer::test
