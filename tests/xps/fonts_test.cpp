#include <psapi.h>

#include "core/errors.h"
#include "support/font_builder.h"
#include "support/testing.h"
#include "support/xps_package.h"
#include "system/xml_lite_module.h"
#include "xps/character_mapper.h"
#include "xps/content_types.h"
#include "xps/font_cache.h"

namespace zav::ornivex::printer::test {
namespace {

using namespace std::string_literals;
using testing::ThrowsMessage;
using Glyphs = std::vector<std::uint32_t>;

Bytes BytesOf(const std::string& text) { return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}; }

Glyphs MapWith(const std::vector<CmapSubtable>& subtables, std::wstring_view text) {
    const std::string font = BuildFont({{"cmap", CmapTable(subtables)}});
    return TT::CharacterMapper{TT::FontFile{BytesOf(font)}}.Map(text);
}

/// Three numbers a group: the first code, the last code and the first glyph.
CmapSubtable Groups(const std::vector<std::uint32_t>& groups) {
    return {3, 10, Words({12, 0}) + Longs({0, 0, static_cast<std::uint32_t>(groups.size() / 3)}) + Longs(groups)};
}

FontEntry Load(const std::string& font) {
    return FontEntry{WriteTestFile(Wide(kFontPart.substr(kFontPart.find('/') + 1)), Obfuscated(font))};
}

TEST(FontFile, TheBestRecordGivesTheName) {
    // The s suffix keeps the text behind the NUL, where the expected name stops. In the last
    // table, 6 bytes of header, two records of 12 and the 3 of ISO make 33, so the cut at 35
    // breaks the Macintosh string and the next best record is used.
    const FontName mac{1, 0, 0, "Mac\x80\0cut"s};
    const std::pair<std::string, const wchar_t*> cases[] = {
        {NameTable({mac, {3, 1, 0x409, Words({'U', 'S'})}, {3, 1, 0x809, Words({'U', 'K'})}}), L"US"},
        {NameTable({{3, 1, 0x407, Words({'D', 'E'})}, mac}), L"Mac\u20AC"},
        {NameTable({{2, 0, 0, "ISO"}, {0, 3, 0, Words({'U'})}}), L"U"},
        {NameTable({{4, 0, 0, "unknown"}}), L""},
        {NameTable({{2, 0, 0, "ISO"}, mac}).substr(0, 35), L"ISO"},
    };
    for (const auto& [table, name] : cases)
        EXPECT_EQ(TT::FontFile{BytesOf(BuildFont({{"name", table}}))}.GetName(TT::kPostScriptNameId), name);
}

TEST(CharacterMapper, UsesTheSubtableThatSuitsTheText) {
    const CmapSubtable unicode{3, 1, SegmentSubtable({{'A', 'C', 1 - 'A'}})};
    const CmapSubtable symbol{3, 0, SegmentSubtable({{'B', 'B', 9 - 'B'}})};
    // The offset counts from its own word, so 4 bytes on, past both offset words, lies the 7 for
    // A. B would lie beyond the end, and from there on this subtable gives nothing, not even D.
    const CmapSubtable cutShort{3, 1, SegmentSubtable({{'A', 'C', 0, 4}, {'D', 'D', 1}}, {7})};
    const CmapSubtable full = Groups({'A', 'A', 50, 0x1F600, 0x1F601, 60});
    // Text without surrogates prefers the 16-bit subtable, where D gives 0; text with them takes
    // the full one, and a pair may come in either order. A symbol glyph wins over a Unicode one,
    // as the 9 for B shows. A listed 0 stays 0, while 7 plus the delta is 107. Macintosh subtables
    // go by Mac Roman code, in which 0xDB is the euro sign.
    const struct {
        std::vector<CmapSubtable> subtables;
        std::wstring text;
        Glyphs glyphs;
    } cases[] = {
        {{full, unicode}, L"ACD", {1, 3, 0}},
        {{full, unicode},
         L"A\xD83D\xDE01\xDE00\xD83D"
         L"B",
         {50, 61, 60, 0}},
        {{unicode}, L"A\xD83D\xDE01", {1, 0, 0}},
        {{full}, L"A", {50}},
        {{symbol, unicode}, L"AB", {1, 9}},
        {{{3, 1, SegmentSubtable({{'A', 'B', 100, 2}}, {7, 0})}}, L"AB", {107, 0}},
        {{cutShort, symbol}, L"ABCD", {7, 9, 0, 0}},
        {{cutShort, full}, L"A", {50}},
        {{{1, 0, Words({6, 14, 0, 0xDB, 2, 4, 5})}}, L"\u20AC\u2039\u00DB", {4, 5, 0}},
        {{{1, 0, Words({0, 262, 0}) + std::string(0xF0, '\1') + std::string(0x10, '\2')}}, L"A\uF8FF", {1, 2}},
    };
    for (const auto& [subtables, text, glyphs] : cases) EXPECT_EQ(MapWith(subtables, text), glyphs);

    // A damaged subtable is refused whole: two groups need 16 + 2 * 12 = 40 bytes, so a cut at 30
    // loses A too, although its own group is intact.
    const std::tuple<CmapSubtable, const wchar_t*, const char*> failures[] = {
        {full, L"\xD83D", "LSB surrogate missing"},
        {full, L"\xD83Dx", "LSB surrogate out of range"},
        {full, L"\xDE00", "MSB surrogate missing"},
        {full, L"\xDE00x", "MSB surrogate out of range"},
        {{3, 10, full.bytes.substr(0, 30)}, L"A", "Suitable cmap not found"},
        {{1, 0, Words({6, 14, 0, 0xFF, 2, 4, 5})}, L"A", "Suitable cmap not found"},
    };
    for (const auto& [subtable, text, message] : failures)
        EXPECT_THAT([&] { MapWith({subtable}, text); }, ThrowsMessage<std::runtime_error>(message));
}

TEST(CharacterMapper, HugeAndOverlappingRangesAreNotWalked) {
    // Of groups the first counts. Code by code, or each against all before it, these would outlast the time limit.
    std::vector<std::uint32_t> groups;
    for (std::uint32_t code = 2; code < 400'000; code += 2) groups.insert(groups.end(), {code, code, 7});
    // A is 65 and in none of the even groups, so the first of these wide groups gives 1065. B is
    // 66 and keeps the 7 of its own, earlier group.
    for (std::uint32_t glyph = 1000; glyph < 201'000; ++glyph) groups.insert(groups.end(), {0, 0xFFFFFFFF, glyph});
    EXPECT_EQ(MapWith({Groups(groups)}, L"AB\U0010FFFF"), (Glyphs{1000 + 'A', 7, 1000 + 0x10FFFF}));

    // Of segments the last counts.
    std::vector<CmapSegment> segments(8000, {0, 0xFFFF, 1});
    segments.push_back({'B', 'B', 2});
    EXPECT_EQ(MapWith({{3, 1, SegmentSubtable(segments)}}, L"ABC"), (Glyphs{'A' + 1, 'B' + 2, 'C' + 1}));
}

TEST(FontEntry, MeasuresWithWhatMetricsTheFontHas) {
    const auto measure = [](const char* tag, const std::string& table) {
        FontTables tables = TinyFont();
        tables[tag] = table;
        const TextExtent extent = Load(BuildFont(tables)).Measure(L"ABC?", 12);
        return std::tuple{extent.width, extent.height, extent.descent};
    };
    // The 68 bytes put 2048 and -1024 at the typographic ascender and descender of an 86-byte
    // table. At 2048 units to the em and size 12 the height is 3072 * 12 / 2048 = 18 and the
    // descent -6. One byte less and the table is not used.
    const std::string os2 = std::string(68, '\0') + Words({2048, -1024}) + std::string(14, '\0');
    EXPECT_EQ(measure("OS/2", os2), std::tuple(12, 18, -6));
    EXPECT_EQ(measure("OS/2", os2.substr(0, 85)), std::tuple(12, 12, -3));
    EXPECT_EQ(measure("hhea", TinyFont()["hhea"].substr(0, 34) + Words({1})), std::tuple(36, 12, -3));
    EXPECT_EQ(measure("hmtx", TinyFont()["hmtx"].substr(0, 8)), std::tuple(6, 12, -3));
    EXPECT_THAT([&] { measure("head", std::string(54, '\0')); }, ThrowsMessage<std::runtime_error>("Invalid font"));
    EXPECT_THAT([&] { measure("cmap", ""); }, ThrowsMessage<std::runtime_error>("Font has no cmap"));
}

TEST(FontEntry, WidthsInARealFontAgreeWithThoseOfGdi) {
    constexpr int kUnitsPerEm = 2048;
    std::string bytes = RealFont();
    DWORD added = 0;
    ASSERT_TRUE(AddFontMemResourceEx(bytes.data(), static_cast<DWORD>(bytes.size()), nullptr, &added));
    // A negative height sets the em itself, so at 2048 pixels one pixel is one font unit.
    const LOGFONTW description{.lfHeight = -kUnitsPerEm, .lfCharSet = DEFAULT_CHARSET, .lfFaceName = L"DejaVu Sans"};
    const HDC context = CreateCompatibleDC(nullptr);
    SelectObject(context, CreateFontIndirectW(&description));

    FontEntry font = Load(bytes);
    for (const wchar_t character : std::wstring_view{L"Wil 1.\u00DF\u03A9\u0416\u20AC\u2192\uFB01"}) {
        INT width = 0;
        ASSERT_TRUE(GetCharWidth32W(context, character, character, &width));
        // Integer division drops the fraction, so the measured width must be rounded down as well:
        // 651 units give 317, not 317.87.
        EXPECT_EQ(font.Measure({&character, 1}, 1000).width, width * 1000 / kUnitsPerEm) << int{character};
    }
}

TEST(FontCache, ReadsEachPartAtMostOnceHoweverThePagesNameIt) {
    const std::string guid = kFontPart.substr(kFontPart.find('/') + 1, 36);
    const std::wstring fontFile =
        WriteTestFile(Wide("package\\Resources\\" + guid + ".odttf"), Obfuscated(BuildFont(TinyFont())));
    ContentTypes types;
    types.Read(XmlLiteModule{},
               WriteTestFile(L"types.xml",
                             "<Types><Default Extension='odttf' "
                             "ContentType='application/vnd.ms-package.obfuscated-opentype'/></Types>"),
               {});
    FontCache fonts{TestPath(L"package\\"), types};
    const auto width = [&](const std::string& fontUri) {
        return ValueOr(-1.0, [&] { return fonts.Measure(L"AB", Wide(fontUri), 16).width; });
    };

    // Once the part has been read, neither its file nor another spelling of its name is needed.
    EXPECT_EQ(width("/Resources/" + guid + ".odttf"), 12);
    ASSERT_TRUE(DeleteFileW(fontFile.c_str()));
    for (const char* spelling : {"Resources/", "/x/../Resources/", "//Resources/./", "\\Resources\\"})
        EXPECT_EQ(width(spelling + guid + ".odttf"), 12) << spelling;

    // Nor is a part that failed read again.
    const std::string missing = std::string(36, '0') + ".odttf";
    EXPECT_EQ(width("/Resources/" + missing), -1);
    // The file exists from now on, yet the failure remembered for this part still counts, even
    // under another spelling.
    WriteTestFile(Wide("package\\Resources\\" + missing), BuildFont(TinyFont()));
    EXPECT_EQ(width("Resources/" + missing), -1);
}

TEST(FontCache, HoldsFontsOnlyUpToItsBudgetAndReadsAgainWhatMadeRoom) {
    const std::string guid = kFontPart.substr(kFontPart.find('/') + 1);
    constexpr int kFonts = 4;
    {
        FontTables large = TinyFont();
        large["glyf"] = std::string(std::size_t{48} << 20, '\0');
        const std::string font = Obfuscated(BuildFont(large));
        for (int folder = 0; folder < kFonts; ++folder)
            WriteTestFile(Wide("package\\" + std::to_string(folder) + "\\" + guid), font);
    }
    ContentTypes types;
    types.Read(XmlLiteModule{},
               WriteTestFile(L"types.xml",
                             "<Types><Default Extension='odttf' "
                             "ContentType='application/vnd.ms-package.obfuscated-opentype'/></Types>"),
               {});
    const auto memoryInUse = [] {
        PROCESS_MEMORY_COUNTERS counters{};
        GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
        return counters.WorkingSetSize;
    };

    const std::size_t before = memoryInUse();
    FontCache fonts{TestPath(L"package\\"), types};
    // Four fonts of 48 MiB would take 192 MiB together. The second round asks again for fonts that
    // may have been dropped and must get the same width.
    for (int round = 0; round < 2; ++round) {
        for (int folder = 0; folder < kFonts; ++folder)
            EXPECT_EQ(fonts.Measure(L"AB", Wide("/" + std::to_string(folder) + "/" + guid), 16).width, 12);
    }
    EXPECT_LT(memoryInUse() - before, FontCache::kMaxCachedBytes + (std::size_t{16} << 20));
}

}  // namespace
}  // namespace zav::ornivex::printer::test
