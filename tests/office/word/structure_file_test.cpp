#include "office/word/structure_file.h"

#include <thread>

#include "core/unique_handle.h"
#include "office/word/word_testing.h"

namespace zav::ornivex::printer::test {
namespace {

using namespace testing;

constexpr std::uint32_t kLinks = _t_WordOption::ConvertHyperlinks;
constexpr std::uint32_t kLinksAndBookmarks = kLinks | _t_WordOption::ConvertBookmarks;

class WordStructureFile : public Test {
protected:
    WordStructureFile() { CoInitialize(nullptr); }

    AutomationObject Open(std::string_view script) {
        word = AutomationObject::Create(L"Word.Application", CLSCTX_SERVER);
        return word.Get(L"Documents").Call(L"Open", WriteDocument(L"a.doc", script));
    }

    std::string Describe(const AutomationObject& document, std::uint32_t flags, std::wstring_view bookmarkDepth = {}) {
        EXPECT_EQ(WriteWordStructureFile(document, path, flags, bookmarkDepth), StructureFileStatus::kDone);
        return ReadWholeFile(path).value_or("");
    }

    AutomationObject word;
    const std::wstring path = TestPath(L"structure.tmp");
};

std::string Lines(std::initializer_list<std::string_view> lines) {
    std::string text;
    for (const std::string_view line : lines) text.append(line).append("\r\n");
    return text;
}

TEST_F(WordStructureFile, HoldsEveryKindOfRecord) {
    const AutomationObject document = Open(R"(hyperlink-base http://base/
setup DifferentFirstPageHeaderFooter true
setup OddAndEvenPagesHeaderFooter true
header first F
header even E
footer even ""
heading "Heading 1" 1.2 "A b"
field "TOC \\o" ""
updated-field "HYPERLINK \\l \"_Toc1\"" t
words " "
bookmark _Toc1
field " HYPERLINK \"a b.doc\" " x
words " "
field "HYPERLINK http://e.com" y
hidden hh
shape
field " REF Zed \\h" "r s"
words "\r"
bookmark "Zé日\r\nTable 1 2"
words ro
page
words "ll\r"
table T
frame 日
field HYPERLINK .
section
header primary PQ
heading "Heading 2" 3 Z
section restart
words e)");

    // clang-format off
    EXPECT_EQ(Describe(document, kLinksAndBookmarks), Lines({
        "InternalLink _Toc1 4 5", "Hyperlink http://base/a b.doc 6 7", "Hyperlink http://e.com 8 9",
        "Hyperlink http://base/ 24 25",
        "Bookmark _Toc1 6", "Bookmark Z\xE9?  Table 1 2 16",
        "InlineShape 11 12",
        "Char 0 65 0 1 [49 46 50  ]", "Char 1 32 0 1 ", "Char 2 98 0 1 ", "Char 3 13 0 1 ",
        "Char 4 116 0 1 ", "Char 5 32 0 1 ", "Char 6 120 0 1 ", "Char 7 32 0 1 ", "Char 8 121 0 1 ",
        "Char 11 1 0 1 ", "Char 12 114 0 1 ", "Char 13 32 0 1 ", "Char 14 115 0 1 ", "Char 15 13 0 1 ",
        "Char 16 114 0 1 ", "Char 17 111 0 1 ", "Char 18 108 0 1 ", "Char 19 108 0 1 ",
        "#Rollover", "Char 18 108 0 2 ", "Char 19 108 0 2 ", "Char 20 13 0 2 ",
        "Char 21 84 0 2 ", "Char 22 13 0 2 ", "Char 23 26085 0 2 ", "Char 24 46 0 2 ", "Char 25 12 0 2 ",
        "Char 26 90 0 3 [51  ]", "Char 27 13 0 3 ", "Char 28 12 0 3 ",
        "Char 29 101 0 4 ",
        "InternalLink Zed 14 15",
        "Table 21 23",
        "Frame 23 24",
        "Header 1 70", "Footer 1 13",
        "Header 2 69",
        "Header 3 80", "Header 3 81", "Footer 3 13",
        "Header 4 70", "Footer 4 13",
    }));
    // clang-format on
}

TEST_F(WordStructureFile, NumbersOnlyTheHeadingsThatTheJobNames) {
    const AutomationObject document = Open("heading Title 1 a\nheading Title 2 b\nheading \"Heading 1\" 3 c");
    const struct {
        std::uint32_t flags;
        const wchar_t* bookmarkDepth;
        const char* numbers;
    } cases[] = {
        {kLinks, L"Title|1", ""},
        {kLinksAndBookmarks, L"", "[51  ]"},
        {kLinksAndBookmarks, L"Unused|1|Title|2", "[49  ][50  ]"},
        {kLinksAndBookmarks, L"Title|x|Heading 1|1", "[51  ]"},
    };
    for (const auto& row : cases) {
        const std::string file = Describe(document, row.flags, row.bookmarkDepth);
        std::string numbers;
        for (std::size_t at = file.find('['); at != file.npos; at = file.find('[', at + 1))
            numbers += file.substr(at, file.find('\r', at) - at);
        EXPECT_EQ(numbers, row.numbers) << Utf8(row.bookmarkDepth);
    }
}

TEST_F(WordStructureFile, TakesAWordOfSeveralStylesForOneWithoutAHeadingStyle) {
    const AutomationObject document =
        Open("heading Title 1 a\nwords Hel\nstyled Emphasis lo\nwords \"\\r\"\nheading Title 2 b");
    // clang-format off
    EXPECT_EQ(Describe(document, kLinksAndBookmarks, L"Title|1|Emphasis|1"), Lines({
        "Char 0 97 0 1 [49  ]", "Char 1 13 0 1 ",
        "Char 2 72 0 1 ", "Char 3 101 0 1 ", "Char 4 108 0 1 ", "Char 5 108 0 1 ", "Char 6 111 0 1 ", "Char 7 13 0 1 ",
        "Char 8 98 0 1 [50  ]", "Char 9 13 0 1 ",
        "Header 1 13", "Footer 1 13",
    }));
    // clang-format on
}

TEST_F(WordStructureFile, LeavesOutHiddenTextWhateverAnEarlierSearchLookedFor) {
    const AutomationObject document = Open("find-format Font.Bold\nwords \"a \"\nhidden \"hh \"\nwords b");
    EXPECT_EQ(Describe(document, kLinks),
              Lines({"Char 0 97 0 1 ", "Char 1 32 0 1 ", "Char 5 98 0 1 ", "Header 1 13", "Footer 1 13"}));
}

TEST_F(WordStructureFile, ReportsAFileThatCannotBeOpenedOrWritten) {
    const AutomationObject document = Open("words a");
    EXPECT_EQ(WriteWordStructureFile({}, path, kLinks, L""), StructureFileStatus::kNoDocument);
    EXPECT_EQ(WriteWordStructureFile(document, L"", kLinks, L""), StructureFileStatus::kCannotWrite);

    // A pipe that opens like a file, takes next to nothing and breaks.
    const wchar_t* name = LR"(\\.\pipe\full-disk)";
    UniqueHandle pipe{CreateNamedPipeW(name, PIPE_ACCESS_INBOUND, PIPE_TYPE_BYTE, 1, 1, 1, 0, nullptr)};
    const std::jthread breaker{[&] {
        ConnectNamedPipe(pipe.Get(), nullptr);
        pipe.Reset();
    }};
    EXPECT_EQ(WriteWordStructureFile(document, name, kLinks, L""), StructureFileStatus::kCannotWrite);
    EXPECT_THAT(WordCalls("Range.Select"), Not(IsEmpty()));
}

TEST_F(WordStructureFile, ACallOfATwentyPageWalkCostsOneRoundTrip) {
    std::string script;
    for (int page = 0; page < 20; ++page) script += "words \"The quick brown fox jumps over the lazy dog.\\r\\f\"\n";
    const AutomationObject document = Open(script + "words end");
    EXPECT_THAT(Describe(document, kLinksAndBookmarks), HasSubstr("Char 919 12 0 20 \r\n"));
    document.Do(L"Close");

    int lookUps = 0, calls = 0;
    ASSERT_EQ(std::sscanf(WordCalls("calls ").at(0).c_str(), "GetIDsOfNames=%d Invoke=%d", &lookUps, &calls), 2);
    EXPECT_LE(lookUps + calls, 1.05 * calls);
}

}  // namespace
}  // namespace zav::ornivex::printer::test
