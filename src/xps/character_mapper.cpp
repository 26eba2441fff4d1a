#include "xps/character_mapper.h"

#include <algorithm>
#include <ranges>
#include <stdexcept>

namespace zav::ornivex::printer::TT {
namespace {

struct Encoding {
    std::uint16_t platform;
    std::uint16_t id;

    bool operator==(const Encoding&) const = default;
};

constexpr Encoding kMacRoman{1, 0};
constexpr Encoding kWindowsSymbol{3, 0};
constexpr Encoding kWindowsUnicode{3, 1};
constexpr Encoding kWindowsFullUnicode{3, 10};

enum Format : std::uint16_t { kByteArray = 0, kSegments = 4, kTrimmedArray = 6, kGroups = 12 };

constexpr std::size_t kCmapHeaderSize = 4;
constexpr std::size_t kEncodingRecordSize = 8;
constexpr std::size_t kByteArrayOffset = 6;
constexpr std::size_t kTrimmedArrayOffset = 10;
constexpr std::size_t kEndCodesOffset = 14;
constexpr std::size_t kGroupsOffset = 16;
constexpr std::size_t kGroupSize = 12;

constexpr std::uint32_t kUnitCount = 0x10000;
constexpr std::uint32_t kByteCount = 0x100;
constexpr std::uint32_t kFirstHighSurrogate = 0xD800;
constexpr std::uint32_t kFirstLowSurrogate = 0xDC00;
constexpr std::uint32_t kSurrogateCount = 0x400;

constexpr std::uint16_t kMacRomanFrom0x80[] = {
    0x00C4, 0x00C5, 0x00C7, 0x00C9, 0x00D1, 0x00D6, 0x00DC, 0x00E1, 0x00E0, 0x00E2, 0x00E4, 0x00E3, 0x00E5,
    0x00E7, 0x00E9, 0x00E8, 0x00EA, 0x00EB, 0x00ED, 0x00EC, 0x00EE, 0x00EF, 0x00F1, 0x00F3, 0x00F2, 0x00F4,
    0x00F6, 0x00F5, 0x00FA, 0x00F9, 0x00FB, 0x00FC, 0x2020, 0x00B0, 0x00A2, 0x00A3, 0x00A7, 0x2022, 0x00B6,
    0x00DF, 0x00AE, 0x00A9, 0x2122, 0x00B4, 0x00A8, 0x2260, 0x00C6, 0x00D8, 0x221E, 0x00B1, 0x2264, 0x2265,
    0x00A5, 0x00B5, 0x2202, 0x2211, 0x220F, 0x03C0, 0x222B, 0x00AA, 0x00BA, 0x03A9, 0x00E6, 0x00F8, 0x00BF,
    0x00A1, 0x00AC, 0x221A, 0x0192, 0x2248, 0x2206, 0x00AB, 0x00BB, 0x2026, 0x00A0, 0x00C0, 0x00C3, 0x00D5,
    0x0152, 0x0153, 0x2013, 0x2014, 0x201C, 0x201D, 0x2018, 0x2019, 0x00F7, 0x25CA, 0x00FF, 0x0178, 0x2044,
    0x20AC, 0x2039, 0x203A, 0xFB01, 0xFB02, 0x2021, 0x00B7, 0x201A, 0x201E, 0x2030, 0x00C2, 0x00CA, 0x00C1,
    0x00CB, 0x00C8, 0x00CD, 0x00CE, 0x00CF, 0x00CC, 0x00D3, 0x00D4, 0xF8FF, 0x00D2, 0x00DA, 0x00DB, 0x00D9,
    0x0131, 0x02C6, 0x02DC, 0x00AF, 0x02D8, 0x02D9, 0x02DA, 0x00B8, 0x02DD, 0x02DB, 0x02C7,
};

std::uint16_t Word(Bytes bytes, std::uint64_t offset) { return NumberAt<std::uint16_t>(bytes, offset); }

// The fields of the subtables' headers.
std::uint16_t FormatOf(Bytes subtable) { return Word(subtable, 0); }
std::size_t LengthOf(Bytes subtable) { return Word(subtable, 2); }
std::size_t SegmentArraySize(Bytes subtable) { return Word(subtable, 6); }
std::uint32_t FirstCode(Bytes subtable) { return Word(subtable, 6); }
std::uint32_t EntryCount(Bytes subtable) { return Word(subtable, 8); }
std::uint64_t GroupCount(Bytes subtable) { return NumberAt<std::uint32_t>(subtable, 12); }

/// Whether all that a subtable's header announces lies within `subtable`.
bool IsComplete(Bytes subtable) {
    const auto holds = [&](std::uint64_t size) { return size <= subtable.size(); };
    if (!holds(sizeof(Format))) return false;
    switch (FormatOf(subtable)) {
        case kByteArray: return holds(kByteArrayOffset + kByteCount);
        case kSegments:
            return holds(kEndCodesOffset) && holds(LengthOf(subtable)) &&
                   (SegmentArraySize(subtable) < 2 || holds(kEndCodesOffset + 2 + 4 * SegmentArraySize(subtable)));
        case kTrimmedArray: return holds(kTrimmedArrayOffset) && holds(kTrimmedArrayOffset + 2 * EntryCount(subtable));
        case kGroups: return holds(kGroupsOffset) && holds(kGroupsOffset + kGroupSize * GroupCount(subtable));
        default: return true;
    }
}

/// The rest of `cmap` from the first complete subtable of that encoding and format; empty when there is none.
Bytes FindSubtable(Bytes cmap, Encoding encoding, std::optional<Format> format) {
    if (cmap.size() < kCmapHeaderSize) return {};
    ByteReader records{cmap.subspan(kCmapHeaderSize), kInvalidFont};
    for (std::size_t left = Word(cmap, 2); left > 0 && records.Remaining() >= kEncodingRecordSize; --left) {
        const Encoding found{records.BigEndian<std::uint16_t>(), records.BigEndian<std::uint16_t>()};
        const Bytes subtable = cmap.subspan(std::min<std::size_t>(records.BigEndian<std::uint32_t>(), cmap.size()));
        if (found == encoding && IsComplete(subtable) && (!format || FormatOf(subtable) == *format)) return subtable;
    }
    return {};
}

/// Hands each code to the first range that claims it, at a cost that does not grow with the overlap of the ranges.
class CodeClaims {
public:
    /// Calls `take(first, last)` for each stretch of the range that no earlier one has claimed.
    template <class Take>
    void Claim(std::uint32_t first, std::uint32_t last, Take take) {
        if (first > last) return;
        std::uint64_t next = first;
        auto claimed = m_firstByLast.lower_bound(first);
        for (; claimed != m_firstByLast.end() && claimed->second <= last; claimed = m_firstByLast.erase(claimed)) {
            if (next < claimed->second) take(static_cast<std::uint32_t>(next), claimed->second - 1);
            next = std::uint64_t{claimed->first} + 1;
            first = std::min(first, claimed->second);
            last = std::max(last, claimed->first);
        }
        if (next <= last) take(static_cast<std::uint32_t>(next), last);
        m_firstByLast.emplace(last, first);
    }

private:
    std::map<std::uint32_t, std::uint32_t> m_firstByLast;
};

/// A range of codes in a subtable of format 4.
struct Segment {
    std::uint32_t first;
    std::uint32_t last;
    std::uint16_t delta;
    std::size_t glyphsOffset;  ///< 0 when the glyphs are computed from the codes.

    static Segment Read(Bytes subtable, std::size_t index) {
        const std::size_t arraySize = SegmentArraySize(subtable);
        const std::size_t endCode = kEndCodesOffset + 2 * index;
        const std::size_t startCode = endCode + arraySize + 2;
        const std::size_t rangeOffset = startCode + 2 * arraySize;
        const std::size_t distance = Word(subtable, rangeOffset);
        return {Word(subtable, startCode), Word(subtable, endCode), Word(subtable, startCode + arraySize),
                distance == 0 ? 0 : rangeOffset + distance / 2 * 2};
    }

    /// How many of its codes have their glyph within the subtable's length.
    std::size_t ReadableCount(Bytes subtable) const {
        if (glyphsOffset == 0) return kUnitCount;
        return (std::max(LengthOf(subtable), glyphsOffset) - glyphsOffset) / 2;
    }

    std::uint16_t Glyph(Bytes subtable, std::uint32_t code) const {
        if (glyphsOffset == 0) return static_cast<std::uint16_t>(code + delta);
        const std::uint16_t glyph = Word(subtable, glyphsOffset + 2 * (code - first));
        return static_cast<std::uint16_t>(glyph == 0 ? 0 : glyph + delta);
    }
};

bool IsHighSurrogate(std::uint32_t unit) { return unit - kFirstHighSurrogate < kSurrogateCount; }
bool IsLowSurrogate(std::uint32_t unit) { return unit - kFirstLowSurrogate < kSurrogateCount; }
bool IsSurrogate(std::uint32_t unit) { return IsHighSurrogate(unit) || IsLowSurrogate(unit); }

/// Takes one code point off `text`. The halves of a surrogate pair may come in either order.
std::uint32_t TakeCodePoint(std::wstring_view& text) {
    const std::uint32_t unit = text.front();
    text.remove_prefix(1);
    if (!IsSurrogate(unit)) return unit;

    const bool highFirst = IsHighSurrogate(unit);
    if (text.empty()) throw std::runtime_error{highFirst ? "LSB surrogate missing" : "MSB surrogate missing"};
    const std::uint32_t other = text.front();
    text.remove_prefix(1);
    if (highFirst ? !IsLowSurrogate(other) : !IsHighSurrogate(other))
        throw std::runtime_error{highFirst ? "LSB surrogate out of range" : "MSB surrogate out of range"};
    const auto [high, low] = std::minmax(unit, other);
    return (high - kFirstHighSurrogate) * kSurrogateCount + (low - kFirstLowSurrogate) + kUnitCount;
}

}  // namespace

CharacterMapper::UnitTable::UnitTable(Bytes cmap) : m_glyphs(kUnitCount) {
    if (const Bytes unicode = FindSubtable(cmap, kWindowsUnicode, kSegments); !unicode.empty()) {
        m_usable = DecodeSegments(unicode);
    } else if (const Bytes mac = FindSubtable(cmap, kMacRoman, std::nullopt); !mac.empty()) {
        m_usable = DecodeMacRoman(mac);
    }
    if (const Bytes symbol = FindSubtable(cmap, kWindowsSymbol, kSegments); !symbol.empty())
        m_usable |= DecodeSegments(symbol);
}

bool CharacterMapper::UnitTable::DecodeSegments(Bytes subtable) {
    std::vector<Segment> segments;
    bool complete = true;
    for (std::size_t index = 0; complete && index < SegmentArraySize(subtable) / 2; ++index) {
        Segment segment = Segment::Read(subtable, index);
        if (segment.first > segment.last) continue;
        const auto readable = static_cast<std::uint32_t>(segment.ReadableCount(subtable));
        complete = segment.last - segment.first < readable;
        if (readable == 0) break;
        if (!complete) segment.last = segment.first + readable - 1;
        segments.push_back(segment);
    }

    // Of overlapping segments the last one counts.
    std::ranges::reverse(segments);
    CodeClaims claims;
    for (const Segment& segment : segments) {
        claims.Claim(segment.first, segment.last, [&](std::uint32_t first, std::uint32_t last) {
            for (std::uint32_t code = first; code <= last; ++code) m_glyphs[code] = segment.Glyph(subtable, code);
        });
    }
    return complete;
}

bool CharacterMapper::UnitTable::DecodeMacRoman(Bytes subtable) {
    const auto store = [this](std::uint32_t code, std::uint16_t glyph) {
        m_glyphs[code < 0x80 ? code : kMacRomanFrom0x80[code - 0x80]] = glyph;
    };
    switch (FormatOf(subtable)) {
        case kByteArray:
            for (std::uint32_t code = 0; code < kByteCount; ++code) store(code, subtable[kByteArrayOffset + code]);
            return true;
        case kTrimmedArray:
            for (std::uint32_t index = 0; index < EntryCount(subtable); ++index) {
                const std::uint32_t code = FirstCode(subtable) + index;
                if (code >= kByteCount) return false;
                store(code, Word(subtable, kTrimmedArrayOffset + 2 * index));
            }
            return true;
        default: return false;
    }
}

std::vector<std::uint32_t> CharacterMapper::UnitTable::Map(std::wstring_view text) const {
    std::vector<std::uint32_t> glyphs;
    glyphs.reserve(text.size());
    for (const wchar_t unit : text) glyphs.push_back(m_glyphs[static_cast<std::uint16_t>(unit)]);
    return glyphs;
}

CharacterMapper::CodePointTable::CodePointTable(Bytes cmap) {
    const Bytes subtable = FindSubtable(cmap, kWindowsFullUnicode, kGroups);
    if (subtable.empty()) return;

    CodeClaims claims;
    ByteReader groups{subtable.subspan(kGroupsOffset, kGroupSize * GroupCount(subtable)), kInvalidFont};
    while (groups.Remaining() > 0) {
        const auto startCode = groups.BigEndian<std::uint32_t>();
        const auto endCode = groups.BigEndian<std::uint32_t>();
        const auto startGlyph = groups.BigEndian<std::uint32_t>();
        claims.Claim(startCode, endCode, [&](std::uint32_t first, std::uint32_t last) {
            m_rangesByLast.emplace(last, Range{first, startGlyph + (first - startCode)});
        });
    }
    m_usable = true;
}

std::vector<std::uint32_t> CharacterMapper::CodePointTable::Map(std::wstring_view text) const {
    std::vector<std::uint32_t> glyphs;
    while (!text.empty()) {
        const std::uint32_t code = TakeCodePoint(text);
        const auto found = m_rangesByLast.lower_bound(code);
        const bool mapped = found != m_rangesByLast.end() && found->second.first <= code;
        glyphs.push_back(mapped ? found->second.firstGlyph + (code - found->second.first) : 0);
    }
    return glyphs;
}

std::vector<std::uint32_t> CharacterMapper::Map(std::wstring_view text) {
    if (m_cmap.empty()) throw std::runtime_error{"Font has no cmap"};
    const bool prefersCodePoints = std::ranges::any_of(text, IsSurrogate) || !Units().IsUsable();
    if (prefersCodePoints && CodePoints().IsUsable()) return CodePoints().Map(text);
    if (Units().IsUsable()) return Units().Map(text);
    throw std::runtime_error{"Suitable cmap not found"};
}

const CharacterMapper::UnitTable& CharacterMapper::Units() { return m_units ? *m_units : m_units.emplace(m_cmap); }

const CharacterMapper::CodePointTable& CharacterMapper::CodePoints() {
    return m_codePoints ? *m_codePoints : m_codePoints.emplace(m_cmap);
}

}  // namespace zav::ornivex::printer::TT
