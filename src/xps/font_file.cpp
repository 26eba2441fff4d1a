/*
 * Answers questions about one font from its raw bytes: a name, advance widths, ascent and descent.
 * The constructor indexes the table directory, and GetTable turns a tag into a bounds-checked view
 * from which the other methods read big-endian numbers. Tables are views and not copies, so the
 * bytes must stay alive as long as the FontFile and any HorizontalMetrics it has given out.
 */
#include "xps/font_file.h"

#include <algorithm>
#include <stdexcept>

namespace zav::ornivex::printer::TT {
namespace {

constexpr std::size_t kFontHeaderSize = 12;
constexpr std::size_t kTableCountOffset = 4;
constexpr std::size_t kTableRecordSize = 16;

constexpr std::size_t kHeadSize = 54;
constexpr std::size_t kHeadUnitsPerEmOffset = 18;
constexpr std::size_t kHheaAscenderOffset = 4;
constexpr std::size_t kHheaMetricCountOffset = 34;
constexpr std::size_t kOs2Size = 86;
constexpr std::size_t kOs2TypoAscenderOffset = 68;
constexpr std::size_t kLongMetricSize = 4;

constexpr std::size_t kNameHeaderSize = 6;
constexpr std::size_t kNameRecordSize = 12;

// The order matters, as it gives the numbers that name records store: kUnicode is 0 and kWindows
// is 3.
enum Platform : std::uint16_t { kUnicode, kMacintosh, kIso, kWindows };

struct NameRecord {
    std::uint16_t platform, encoding, language, nameId, length, offset;

    static NameRecord Read(ByteReader& reader) {
        const auto next = [&] { return reader.BigEndian<std::uint16_t>(); };
        // Braces evaluate from left to right, so the six reads follow the order of the fields in
        // the font. Function arguments in parentheses would not promise that.
        return {next(), next(), next(), next(), next(), next()};
    }

    bool IsUtf16() const { return platform == kUnicode || (platform == kWindows && encoding == 1); }

    bool IsEnglish() const {
        if (platform == kWindows) return language == 0x409 || language == 0x809 || language == 0xC09;
        return platform == kMacintosh && language == 0;
    }

    int EncodingScore() const {
        if (IsUtf16()) return platform == kWindows ? 1000 : 990;
        if (encoding != 0) return 0;
        return platform == kIso ? 510 : platform == kMacintosh ? 500 : 0;
    }

    // English outweighs every encoding: a Macintosh record in English with encoding 0 scores
    // 10500, a Windows UTF-16 record 11000 in English but only 1000 in another language.
    int Score() const { return EncodingScore() + (IsEnglish() ? 10000 : 0); }
};

std::wstring DecodeUtf16(Bytes bytes) {
    std::wstring text;
    // An odd byte at the end is dropped.
    for (ByteReader reader{bytes, kInvalidFont}; reader.Remaining() >= 2;) text += reader.BigEndian<std::uint16_t>();
    return text;
}

std::wstring DecodeWindows1252(Bytes bytes) {
    constexpr wchar_t kFrom0x80[] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
    };
    std::wstring text;
    for (const std::uint8_t byte : bytes) {
        if (byte == 0) break;
        // Only 0x80 to 0x9F go through the table; other bytes are their own code points. So 0x80
        // becomes 0x20AC, while 0xE9 stays 0xE9.
        text += byte >= 0x80 && byte < 0xA0 ? kFrom0x80[byte - 0x80] : wchar_t{byte};
    }
    return text;
}

}  // namespace

std::uint32_t HorizontalMetrics::GetAdvanceWidth(std::uint32_t glyph) const {
    if (glyph == 0 || m_count == 0) return 0;
    // The last record serves all later glyphs; a fixed-pitch font may have just one.
    const std::size_t offset = std::min(glyph, m_count - 1) * kLongMetricSize;
    if (offset + kLongMetricSize > m_hmtx.size()) return 0;
    // The product is at most 65535 * 1000 and fits 32 bits. The division rounds down, so 1229
    // units of 2048 give 600. The divisor is not zero, because UnitsPerEm() throws first.
    return NumberAt<std::uint16_t>(m_hmtx, offset) * 1000u / m_unitsPerEm;
}

FontFile::FontFile(Bytes bytes) : m_bytes{bytes} {
    if (bytes.size() <= kFontHeaderSize || NumberAt<std::uint32_t>(bytes, 0) == Tag("ttcf")) return;
    const std::size_t count = NumberAt<std::uint16_t>(bytes, kTableCountOffset);
    ByteReader records{bytes.subspan(kFontHeaderSize), kInvalidFont};
    // A directory that is cut short leaves the font without any tables rather than with some of
    // them.
    if (records.Size() < count * kTableRecordSize) return;

    const auto next = [&] { return records.BigEndian<std::uint32_t>(); };
    for (std::size_t index = 0; index < count; ++index) {
        const std::uint32_t tag = next();
        m_directory.emplace(tag, TableRecord{next(), next(), next()});
    }
}

Bytes FontFile::GetTable(std::uint32_t tag, std::size_t minimumSize) const {
    const auto found = m_directory.find(tag);
    if (found == m_directory.end()) return {};
    const TableRecord& record = found->second;
    // The sum needs 64 bits: in 32 bits, offset 0xFFFFFFF0 plus length 0x20 would wrap to 0x10 and
    // pass the check.
    if (record.length < minimumSize || std::uint64_t{record.offset} + record.length > m_bytes.size()) return {};
    return m_bytes.subspan(record.offset, record.length);
}

std::wstring FontFile::GetName(std::uint16_t nameId) const {
    const Bytes table = GetTable(Tag("name"), kNameHeaderSize);
    if (table.empty()) return {};
    ByteReader reader{table, kInvalidFont};
    if (reader.BigEndian<std::uint16_t>() > 1) throw std::runtime_error{"Invalid TTF name table format"};
    const std::size_t count = reader.BigEndian<std::uint16_t>();
    const std::size_t storage = reader.BigEndian<std::uint16_t>();

    NameRecord best{};
    int bestScore = 0;
    for (std::size_t index = 0; index < count && reader.Remaining() >= kNameRecordSize; ++index) {
        const NameRecord record = NameRecord::Read(reader);
        const bool liesInTable = storage + record.offset + record.length <= table.size();
        // The comparison is strict, so the first of equally good records wins and one that scores
        // 0 is never chosen.
        if (record.nameId == nameId && liesInTable && record.Score() > bestScore) {
            best = record;
            bestScore = record.Score();
        }
    }
    if (bestScore == 0) return {};
    const Bytes text = table.subspan(storage + best.offset, best.length);
    return best.IsUtf16() ? DecodeUtf16(text) : DecodeWindows1252(text);
}

HorizontalMetrics FontFile::GetHorizontalMetrics() const {
    const Bytes hmtx = GetTable(Tag("hmtx"));
    if (!hmtx.data()) throw std::runtime_error{kInvalidFont};
    return {hmtx, NumberAt<std::uint16_t>(GetTable(Tag("hhea")), kHheaMetricCountOffset), UnitsPerEm()};
}

AscentDescent FontFile::GetAscentDescent() const {
    const double unitsPerEm = UnitsPerEm();
    const Bytes os2 = GetTable(Tag("OS/2"), kOs2Size);
    ByteReader reader{os2.empty() ? GetTable(Tag("hhea")) : os2, kInvalidFont};
    // In both tables the descent directly follows the ascent, so one seek serves the two reads
    // below. A stored ascent of 1536 at 2048 units per em gives 0.75.
    reader.Seek(os2.empty() ? kHheaAscenderOffset : kOs2TypoAscenderOffset);
    return {reader.BigEndian<std::int16_t>() / unitsPerEm, reader.BigEndian<std::int16_t>() / unitsPerEm};
}

std::uint16_t FontFile::UnitsPerEm() const {
    const auto unitsPerEm = NumberAt<std::uint16_t>(GetTable(Tag("head"), kHeadSize), kHeadUnitsPerEmOffset);
    // Both callers lead to a division by this value.
    if (unitsPerEm == 0) throw std::runtime_error{kInvalidFont};
    return unitsPerEm;
}

}  // namespace zav::ornivex::printer::TT
