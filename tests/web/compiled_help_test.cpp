#include "support/help_file.h"
#include "support/jobs.h"
#include "support/pdf.h"
#include "web/browser/ie_converter.h"
#include "web/help/chm_converter.h"
#include "web/help/chm_reader.h"

namespace zav::ornivex::printer::test {
namespace {

using namespace testing;
using namespace std::string_literals;

std::string TopicOf(const std::string& file) {
    return ParseChmDirectory({reinterpret_cast<const std::uint8_t*>(file.data()), file.size()});
}

TEST(HelpFileReader, FindsTheDefaultTopicOrNone) {
    const std::string sound = HelpFile{}.Build();
    EXPECT_EQ(TopicOf(sound), "start.htm");
    EXPECT_EQ(TopicOf(HelpFile{.version = 2}.Build()), "start.htm");
    EXPECT_EQ(TopicOf(HelpFile{.name = "/#SYSTEM\0x"s}.Build()), "start.htm");
    EXPECT_EQ(TopicOf(HelpFile{Topic("a") + Topic("b\0c"s) + SystemRecord(3, "title")}.Build()), "b");
    // As a compiler writes a directory of several chunks, and with the index ahead of the listing.
    EXPECT_EQ(TopicOf(HelpFile{.firstListed = 1, .systemChunk = 0}.Build()), "start.htm");
    EXPECT_EQ(TopicOf(HelpFile{.firstListed = 1, .indexChunk = 0}.Build()), "start.htm");

    EXPECT_EQ(TopicOf(HelpFile{SystemRecord(3, "title")}.Build()), "");
    EXPECT_EQ(TopicOf(HelpFile{.name = "/#system"}.Build()), "");
    EXPECT_EQ(TopicOf(HelpFile{.section = 1}.Build()), "");
    EXPECT_EQ(TopicOf(Patched(sound, kDirectoryOffset + 36, 1)), "");
}

TEST(HelpFileReader, RejectsDamagedFiles) {
    const std::string sound = HelpFile{}.Build();
    const std::string endless = Patched(sound, kDirectoryOffset + 36, UINT32_MAX);
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"file signature", Patched(sound, 0, 0)},
        {"directory beyond 4 GB", Patched(sound, 76, 1)},
        {"directory end wraps", Patched(sound, 80, UINT32_MAX - 50)},
        {"directory too short", Patched(sound, 80, 83)},
        {"content beyond the end", Patched(sound, 88, 100'000)},
        {"directory signature", Patched(sound, kDirectoryOffset, 0)},
        {"chunk size 0", Patched(Patched(endless, kDirectoryOffset + 16, 0), kChunksOffset + 4, 0)},
        {"listing beyond the end", Patched(HelpFile{.name = "/#OTHER"}.Build(), kDirectoryOffset + 36, 3)},
        {"chunk signature", Patched(sound, kChunksOffset + kChunkSize, 0)},
        {"free space", Patched(sound, kChunksOffset + 4, kChunkSize + 1)},
        {"name length", Patched(sound, kChunksOffset + 20, 0x7FFFFFFF)},
        {"cut short", sound.substr(0, sound.size() - 1)},
        {"half a record header", HelpFile{Topic("a") + "\2\0\1"s}.Build()},
        {"record too long", HelpFile{"\2\0\x09\0ab"s}.Build()},
    };
    for (const auto& [damage, file] : cases) EXPECT_THROW(TopicOf(file), std::runtime_error) << damage;

    // An entry whose name reaches past its chunk, though not past the file.
    std::string pastItsChunk = sound;
    pastItsChunk[kChunksOffset + 20] = 0x7F;
    EXPECT_THROW(TopicOf(pastItsChunk), std::runtime_error);
}

ReadAt ReaderOf(const std::string& file) {
    return [&file](std::uint64_t offset, std::span<std::uint8_t> into) {
        std::ranges::copy(
            Bytes{reinterpret_cast<const std::uint8_t*>(file.data()), file.size()}.subspan(offset, into.size()),
            into.begin());
    };
}

TEST(HelpFileReader, ListsEveryFileWithTheFoldersOfItsName) {
    const std::string file = ListingHelpFile({"/a.htm", "/html/b\\c.htm", "/x/"}, 10);
    std::vector<std::pair<std::uint32_t, std::uint64_t>> listed;
    WalkChmListing(file.size(), ReaderOf(file), {},
                   [&](const ChmListedFile& entry) { listed.emplace_back(entry.folders, entry.bytes); });
    EXPECT_THAT(listed, ElementsAre(Pair(0, Gt(0u)), Pair(0, 10), Pair(2, 10), Pair(1, 10)));
    EXPECT_EQ(ParseChmDirectory(file.size(), ReaderOf(file)), "a.htm");
}

TEST(HelpFileReader, GivesUpAsSoonAsNobodyWaitsForIt) {
    const std::string file = HelpFile{}.Build();
    int looks = 0;
    const ReadingWatch once{[&looks] { return ++looks == 1; }};
    EXPECT_THROW(ParseChmDirectory(file.size(), ReaderOf(file), once), ReadingAbandoned);
    looks = 0;
    EXPECT_THROW(WalkChmListing(file.size(), ReaderOf(file), once, [](const ChmListedFile&) {}), ReadingAbandoned);
}

TEST(CompiledHelp, PrintsTheDefaultTopicWithThePreferredBrowser) {
    ScriptHost("hh.exe", "file html/caf\xC3\xA9.htm \"<p>Welcome</p>\"");
    const std::wstring help =
        WriteTestFile(L"my help\\user guide.chm", HelpFile{Topic("html/caf\xC3\xA9.htm")}.Build());
    CPrintJob job{Product()};
    job.SetFileConversionTimeout(0);
    for (const prnWebBrowserPreference browser : {prnBrowserHTML, prnBrowserIEExtended}) {
        job.SetWebBrowserPreference(browser);
        ASSERT_EQ(Convert(job, help), kConverted);
        EXPECT_THAT(PdfPageTexts(OutputPath()), ElementsAre("Welcome"));
        ExpectNothingLeftBehind(L"hh.exe");
    }
    EXPECT_THAT(JournalEntries("VOQIEHLP.EXE", "command-line "), ElementsAre(HasSubstr("\\html/caf\xC3\xA9.htm")));
    EXPECT_THAT(JournalEntries("ZAVPRNHTM.EXE", "block "), ElementsAre(HasSubstr("adjust=0 background=1 resume=0")));
    EXPECT_THAT(JournalEntries("ZAVPRNHTM.EXE", "argument ").back(), Ne("0"));
}

TEST(CompiledHelp, PrintsTheDefaultTopicOfAFileFromARealCompiler) {
    CPrintJob job{Product()};
    ASSERT_EQ(Convert(job, COMPILED_HELP_FILE), kConverted);
    EXPECT_THAT(PdfPageTexts(OutputPath()), ElementsAre("Welcome to the guide"));
    EXPECT_TRUE(PdfPageShows(OutputPath(), {.red = 0, .green = 128, .blue = 0}));
    ExpectNothingLeftBehind(L"hh.exe");
}

TEST(CompiledHelp, LeavesTheBrowserWhatRemainsOfTheTimeOut) {
    struct TimeOutAsResult : HostedConverter<> {
        prnConversionResult Convert(CConversionInfo* request) override {
            return static_cast<prnConversionResult>(request->GetFileConversionTimeout());
        }
    };
    ScriptHost("hh.exe", "delay start 500\nfile start.htm page");
    const std::wstring help = WriteTestFile(L"help.chm", HelpFile{}.Build());
    CConversionInfo request{help.c_str(), L"", L"", 0, 0, 200'000, Product(), -1, -1};
    EXPECT_THAT(CCHMConverter{std::make_unique<TimeOutAsResult>()}.Convert(&request), AllOf(Gt(0), Lt(199'600)));
}

TEST(CompiledHelp, KeepsAPathWithoutAShortFormInOneArgument) {
    ScriptHost("hh.exe", "exit start 1");
    const std::wstring help = TestPath(L"no such guide.chm");
    CConversionInfo request{help.c_str(), L"", L"", 0, 0, 0, Product(), -1, -1};
    EXPECT_EQ(CCHMConverter{std::make_unique<CIEConverter>()}.Convert(&request), prnConversionUnknownError);
    EXPECT_THAT(JournalEntries("hh.exe", "argument "), ElementsAre("-decompile", _, Utf8(help)));
}

TEST(CompiledHelp, FailsWithoutAPageOfItsOwnToPrint) {
    CPrintJob job{Product()};
    const auto expectFailure = [&](const char* what, const std::string& file, int result) {
        SCOPED_TRACE(what);
        EXPECT_EQ(Convert(job, WriteTestFile(L"help.chm", file)), FailedWith(result));
        ExpectNothingLeftBehind(L"hh.exe");
    };
    ScriptHost("hh.exe", "file start.htm <p>Start</p>\nfile ../../outside.htm <p>Secret</p>");
    expectFailure("no topic", HelpFile{""}.Build(), -1);
    expectFailure("missing page", HelpFile{Topic("other.htm")}.Build(), -1);
    expectFailure("outside", HelpFile{Topic("../..\\outside.htm")}.Build(), -1);
    EXPECT_TRUE(Exists(WorkingFolder() + L"..\\outside.htm"));
    expectFailure("damaged", "ITSF", -1);

    ScriptHost("hh.exe", "exit start 1");
    expectFailure("exit code", HelpFile{}.Build(), -1);
    ScriptHost("hh.exe", "hang start");
    job.SetFileConversionTimeout(500);
    expectFailure("hanging", HelpFile{}.Build(), -19);
    EXPECT_THAT(ReadJournal("VOQIEHLP.EXE"), IsEmpty());
}

}  // namespace
}  // namespace zav::ornivex::printer::test
