#include <psapi.h>

#include <chrono>
#include <memory>
#include <sstream>

#include "support/font_builder.h"
#include "support/jobs.h"
#include "support/pdf.h"
#include "support/role_process.h"
#include "support/xps_package.h"
#include "xps/hostile_packages.h"

namespace zav::ornivex::printer::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

const std::wstring kHelper = L"ZAVPRNXPS.EXE";

std::wstring WritePackage(const XpsPackage& package) { return WriteTestFile(L"my input.xps", package.Bytes()); }

TEST(XpsRoute, TheInputItselfIsPrintedAndItsLinksReachThePrinter) {
    const std::wstring input = WritePackage(XpsPackage::WithTextPages(2));
    CPrintJob job{Product()};
    job.SetMakeTempCopyOfInput(true);
    EXPECT_EQ(Convert(job, input), kConverted);

    EXPECT_THAT(PdfPageTexts(OutputPath()), ElementsAre(Not(IsEmpty()), Not(IsEmpty())));
    EXPECT_THAT(JournalEntries(Utf8(kHelper), "command-line "),
                ElementsAre(Utf8(L'"' + kProgramFolder + kHelper + L"\" /i \"" + input + L"\" /p \"Ornivex SDK 7\"")));
    EXPECT_THAT(JournalEntries("printer", "side TTF "), ElementsAre(StartsWith("DejaVuSans ")));
    EXPECT_THAT(JournalEntries("printer", "side InternalLink "),
                ElementsAre("0 72 747 144 729 0 72 81", "1 72 747 144 729 0 72 81"));
    ExpectNothingLeftBehind(kHelper);
}

TEST(XpsRoute, AnInputWithoutAReadableDocumentIsPrintedWithoutLinks) {
    CPrintJob job{Product()};
    EXPECT_EQ(Convert(job, WriteDocument(L"script.xps")), kConverted);
    EXPECT_THAT(JournalEntries("printer", "side "), IsEmpty());
    ExpectNothingLeftBehind(kHelper);
}

TEST(XpsRoute, AHostilePackageEndsWithAResultAndLeavesNothing) {
    XpsPackage badFont{{""}};
    badFont["not a key.odttf"].data = BuildFont(TinyFont());
    XpsPackage escaping{{""}};
    for (const std::string name :
         {"../../../../../../../escaped", "C:\\escaped", "a/../../escaped", "\\\\?\\C:\\escaped"})
        escaping[name].data = "written";
    const std::tuple<const char*, std::string, Outcome> cases[] = {
        {"not a zip", "junk", FailedWith(prnConversionHostTerminatedDuringInit)},
        {"truncated", XpsPackage{{""}}.Bytes().substr(0, 100), FailedWith(prnConversionHostTerminatedDuringInit)},
        {"font", badFont.Bytes(), FailedWith(prnConversionCannotOpenInput)},
        {"escaping names", escaping.Bytes(), kConverted},
    };
    CPrintJob job{Product()};
    for (const auto& [what, bytes, outcome] : cases) {
        SCOPED_TRACE(what);
        EXPECT_EQ(Convert(job, WriteTestFile(L"damaged.xps", bytes)), outcome);
        ExpectNothingLeftBehind(kHelper);
        EXPECT_FALSE(Exists(L"C:\\escaped"));
    }
}

constexpr long kInitializationTimeout = 2000;
constexpr long kFileTimeout = 5000;

// Converts arguments[0] with short time-outs, or with initialization and file time-outs of arguments[2] ms. Writes its
// peak memory in megabytes and the milliseconds that PrintOut took to arguments[1], and exits with the conversion
// result.
TEST_ROLE(ConvertWithShortTimeOuts) {
    const long timeout = arguments.size() > 2 ? std::stol(arguments[2]) : 0;
    CPrintJob job{Product()};
    job.SetInitializationTimeout(timeout ? timeout : kInitializationTimeout);
    job.SetPageConversionTimeout(kInitializationTimeout);
    job.SetFileConversionTimeout(timeout ? timeout : kFileTimeout);
    const auto start = std::chrono::steady_clock::now();
    const Outcome outcome = Convert(job, arguments[0]);
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    PROCESS_MEMORY_COUNTERS memory{};
    GetProcessMemoryInfo(GetCurrentProcess(), &memory, sizeof memory);
    standin::WriteWholeFile(arguments[1],
                            std::to_string(memory.PeakWorkingSetSize >> 20) + " " + std::to_string(took.count()));
    return outcome.conversion;
}

struct Figures {
    int peakMegabytes;
    long printOutMilliseconds;
};

Figures ReadFigures(const std::wstring& path) {
    std::istringstream text{ReadWholeFile(path).value()};
    Figures figures{};
    text >> figures.peakMegabytes >> figures.printOutMilliseconds;
    return figures;
}

TEST(XpsRoute, AHostilePackageEndsWithinItsTimeOutsAndBoundsWithAClearResult) {
    XpsPackage page{{"<Path FixedPage.NavigateUri='https://a' Data='M 0,0 L 9,0 9,9 0,9 Z'/>"}};
    XpsPackage manyPages = page;
    std::string references;
    for (int count = 0; count < 300'000; ++count) references += "<PageContent Source='Pages/1.fpage'/>";
    manyPages[kDocumentPart].data = "<FixedDocument>" + references + "</FixedDocument>";
    XpsPackage manyParts = page;
    references.clear();
    for (int count = 0; count < 300'000; ++count) references += "<PageContent Source='" + std::to_string(count) + "'/>";
    manyParts[kDocumentPart].data = "<FixedDocument>" + references + "</FixedDocument>";
    const auto hugeFont = [] {
        FontTables huge = TinyFont();
        huge["glyf"] = std::string(std::size_t{65} << 20, '\0');
        XpsPackage package{{""}};
        package["a.ttf"].data = BuildFont(huge);
        package["noise"] = {.name = "noise", .data = Noise(400'000), .deflated = false};
        return package.Bytes();
    };
    const auto manyFonts = [] {
        FontTables large = TinyFont();
        large["glyf"] = std::string(std::size_t{40} << 20, '\0');
        const std::string font = Obfuscated(BuildFont(large));
        std::string glyphs;
        XpsPackage package{{""}};
        for (int copy = 0; copy < 10; ++copy) {
            const std::string part = "Resources/" + std::to_string(copy) + "/" + kFontPart.substr(10);
            package[part].data = font;
            glyphs += "<Glyphs FixedPage.NavigateUri='https://a' FontUri='/" + part +
                      "' FontRenderingEmSize='16' OriginX='0' OriginY='20' UnicodeString='A'/>";
        }
        package["Documents/1/Pages/1.fpage"].data = PageMarkup(glyphs);
        return package.Bytes();
    };
    // One address, half a million characters long, over a thousand figures: of a Path, and of a Canvas's Paths.
    const std::string address = "https://" + std::string(500'000, 'a');
    std::string figures;
    std::string paths;
    for (int count = 0; count < 1000; ++count) {
        figures += "M 0,0 L 9,0 9,9 0,9 Z ";
        paths += "<Path Data='M 0,0 L 9,0 9,9 0,9 Z'/>";
    }
    const XpsPackage addressOverFigures{{"<Path FixedPage.NavigateUri='" + address + "' Data='" + figures + "'/>"}};
    const XpsPackage addressOverPaths{{"<Canvas FixedPage.NavigateUri='" + address + "'>" + paths + "</Canvas>"}};
    // A long address that makes no record, over many figures: it is looked at once, not at each figure.
    const auto addressOfNoRecord = [] {
        std::string manyFigures;
        for (int count = 0; count < 20'000; ++count) manyFigures += "M 0,0 L 9,0 9,9 0,9 Z ";
        const std::string nowhere = "mailto:" + std::string(200'000, 'a');
        return XpsPackage{{"<Path FixedPage.NavigateUri='" + nowhere + "' Data='" + manyFigures + "'/>"}}.Bytes();
    };
    const auto foldersPastTheBudget = [&] {
        XpsPackage package = page;
        AddDeepFolders(package, 200);
        // Claims that leave room for few folders. The last entry, so that none of it need be written.
        package["filler"].data = std::string(std::size_t{63} << 20, '\0');
        return package.Bytes();
    };
    const auto piecesPastAPart = [&] {
        XpsPackage package = page;
        // Room for all that the pieces claim, as the package is large.
        package["noise"] = {.name = "noise", .data = Noise(std::size_t{7} << 20), .deflated = false};
        for (const std::string piece : {"[0].piece", "[1].last.piece"})
            package["big/" + piece] = {.name = "big/" + piece, .data = "x", .claimedSize = 600u << 20};
        return package.Bytes();
    };
    const auto claimsPastTheTotal = [&] {
        XpsPackage package = page;
        for (int entry = 0; entry < 70; ++entry) {
            const std::string name = "claim" + std::to_string(entry);
            package[name] = {.name = name, .data = "x", .claimedSize = 1u << 20};
        }
        return package.Bytes();
    };
    // Whether the writer is through before PrintInit is due depends on the machine; either way the end is in time.
    const auto convertedOrTimedOut = testing::AnyOf(prnSuccess, prnConversionInitTimeout);
    const std::tuple<const char*, std::function<std::string()>, testing::Matcher<int>> cases[] = {
        {"entries on one stream", [] { return OverlappingEntries(std::string(1 << 20, 'x'), 300); },
         prnConversionCannotCreateTempData},
        {"many large fonts", manyFonts, prnConversionCannotCreateTempData},
        {"huge font", hugeFont, prnConversionCannotOpenInput},
        {"300,000 pages", [&] { return manyPages.Bytes(); }, convertedOrTimedOut},
        {"300,000 page parts", [&] { return manyParts.Bytes(); }, prnConversionInitTimeout},
        {"a long address over many figures", [&] { return addressOverFigures.Bytes(); },
         prnConversionCannotCreateTempData},
        {"a long address over a Canvas of many Paths", [&] { return addressOverPaths.Bytes(); },
         prnConversionCannotCreateTempData},
        {"a long address of no record over many figures", addressOfNoRecord, prnSuccess},
        {"many deep folders", foldersPastTheBudget, prnConversionCannotCreateTempData},
        {"two pieces past the bound of a part", piecesPastAPart, prnConversionCannotCreateTempData},
        {"claims past the total", claimsPastTheTotal, prnConversionCannotCreateTempData},
        {"pieces in order",
         [&] {
             return InPieces(page, "Documents/1/Pages/1.fpage", {0, 1, 2});
         },
         prnSuccess},
        {"pieces out of order",
         [&] {
             return InPieces(page, "Documents/1/Pages/1.fpage", {2, 0, 1});
         },
         prnSuccess},
        {"missing pieces",
         [&] {
             return InPieces(page, "Documents/1/Pages/1.fpage", {0, 2});
         },
         prnConversionCannotOpenInput},
    };
    for (const auto& [what, bytes, result] : cases) {
        SCOPED_TRACE(what);
        const std::wstring input = WriteTestFile(L"hostile.xps", bytes());
        const auto start = std::chrono::steady_clock::now();
        EXPECT_THAT(RoleProcess(L"ConvertWithShortTimeOuts", {input, TestPath(L"peak")}).Wait(), result);
        // Room for a loaded machine to start the process; a writer that ignored the time-outs took minutes.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds{kFileTimeout + 10'000});
        EXPECT_LT(ReadFigures(TestPath(L"peak")).peakMegabytes, 200);
        ExpectNothingLeftBehind(kHelper);
    }
}

TEST(XpsRoute, AGigabyteOfEmptyElementsEndsWithinTheTimeOutsWhicheverPartHoldsIt) {
    constexpr std::uint32_t kElements = 250'000'000;  // A gigabyte of "<a/>".
    // Room in the budget for the elements, as the package is large.
    const ZipEntry noise{.name = "noise", .data = Noise(std::size_t{7} << 20), .deflated = false};
    const auto withElements = [&](const std::string& part, const std::string& data, const std::string& before) {
        XpsPackage package{{""}};
        package["noise"] = noise;
        package[part].data = data;
        package[part].repeated = {.at = data.find(before), .text = "<a/>", .count = kElements};
        return package.Bytes();
    };
    const std::string page = "Documents/1/Pages/1.fpage";
    XpsPackage outlined{{""}};
    outlined.SetOutline("");
    const std::string outline = outlined["Documents/1/Structure/DocStructure.struct"].data;
    const auto withOutline = [&] {
        XpsPackage package = outlined;
        package["noise"] = noise;
        const std::string part = "Documents/1/Structure/DocStructure.struct";
        package[part].repeated = {.at = outline.find("</DocumentOutline>"), .text = "<a/>", .count = kElements};
        return package.Bytes();
    };
    const std::pair<const char*, std::function<std::string()>> cases[] = {
        {"below a Path with an address",
         [&] {
             return withElements(page,
                                 PageMarkup("<Path FixedPage.NavigateUri='https://a' Data='M 0,0 L 9,0 9,9 0,9 Z'>"
                                            "</Path>"),
                                 "</Path>");
         }},
        {"in a Canvas.RenderTransform",
         [&] {
             return withElements(page, PageMarkup("<Canvas><Canvas.RenderTransform></Canvas.RenderTransform></Canvas>"),
                                 "</Canvas.RenderTransform>");
         }},
        {"in the content types",
         [&] { return withElements("[Content_Types].xml", XpsPackage{{""}}["[Content_Types].xml"].data, "</Types>"); }},
        {"in the core properties",
         [&] {
             return withElements("docProps/core.xml", "<coreProperties><title>t</title></coreProperties>",
                                 "</coreProperties>");
         }},
        {"in the outline", withOutline},
    };
    // All at once, each in a process of its own, which makes the test no longer than its slowest case.
    std::vector<std::unique_ptr<RoleProcess>> conversions;
    for (int number = 0; const auto& [what, bytes] : cases) {
        const std::wstring name = std::to_wstring(number++);
        conversions.push_back(std::make_unique<RoleProcess>(
            L"ConvertWithShortTimeOuts",
            RoleArguments{WriteTestFile(L"elements" + name + L".xps", bytes()), TestPath(L"figures" + name)}));
    }
    constexpr long kGrace = 3000;
    for (int number = 0; const auto& [what, bytes] : cases) {
        SCOPED_TRACE(what);
        EXPECT_EQ(conversions[number]->Wait(), prnConversionInitTimeout);
        EXPECT_LT(ReadFigures(TestPath(L"figures" + std::to_wstring(number++))).printOutMilliseconds,
                  kFileTimeout + kGrace);
    }
    ExpectNothingLeftBehind(kHelper);
}

TEST(XpsRoute, APageOfManyFiguresCostsAFewBytesForEachOfItsOwn) {
    constexpr std::string_view kFigure = "M 0,0 L 9,0 9,9 0,9 Z ";
    constexpr std::uint32_t kFigures = 200'000'000 / kFigure.size();
    XpsPackage package{{"<Path FixedPage.NavigateUri='https://a' Data=''/>"}};
    // Room in the budget for the figures' text, and for some of their areas.
    package["noise"] = {.name = "noise", .data = Noise(1'500'000), .deflated = false};
    ZipEntry& page = package["Documents/1/Pages/1.fpage"];
    page.repeated = {.at = page.data.find("'/>"), .text = std::string{kFigure}, .count = kFigures};
    const RoleProcess conversion{L"ConvertWithShortTimeOuts",
                                 {WriteTestFile(L"figures.xps", package.Bytes()), TestPath(L"figures"), L"60000"}};
    EXPECT_EQ(conversion.Wait(), prnConversionCannotCreateTempData);
    EXPECT_LT(ReadFigures(TestPath(L"figures")).peakMegabytes, 1500);
    ExpectNothingLeftBehind(kHelper);
}

TEST(XpsRoute, PrintOutReturnsInTimeAndWhatItLeavesIsDeletedAfterwards) {
    // More folders than can be made in time, and than can be deleted in a moment.
    XpsPackage folders{{""}};
    AddDeepFolders(folders, 1000);
    constexpr long kTimeout = 5000;
    constexpr long kGrace = 3000;
    const RoleProcess conversion{
        L"ConvertWithShortTimeOuts",
        {WriteTestFile(L"folders.xps", folders.Bytes()), TestPath(L"figures"), std::to_wstring(kTimeout)}};
    EXPECT_THAT(conversion.Wait(), testing::AnyOf(prnConversionCannotCreateTempData, prnConversionInitTimeout));
    EXPECT_LT(ReadFigures(TestPath(L"figures")).printOutMilliseconds, kTimeout + kGrace);

    // The process may have exited while it was deleting; the next conversion sees to what it left.
    CPrintJob job{Product()};
    EXPECT_EQ(Convert(job, WritePackage(XpsPackage{{""}})), kConverted);
    EXPECT_TRUE(WaitUntil([] { return ListFolder(WorkingFolder()).empty(); }));
    ExpectNothingLeftBehind(kHelper);
}

TEST(XpsRoute, ALinksFileThatNeverReachesThePrinterIsRemoved) {
    const std::wstring input = WritePackage(XpsPackage{{""}});
    CPrintJob job{Product()};
    ScriptHost(Utf8(kHelper), "exit start -37");
    EXPECT_EQ(Convert(job, input), FailedWith(prnConversionHostTerminatedDuringInit));
    ExpectNothingLeftBehind(kHelper);

    ASSERT_TRUE(DeleteFileW((kProgramFolder + kHelper).c_str()));
    EXPECT_EQ(Convert(job, input), FailedWith(prnConversionCannotOpenHost));
    ExpectNothingLeftBehind(kHelper);
}

TEST(XpsRoute, WithoutXmlLiteInTheSystemFolderNoHelperStarts) {
    const std::wstring input = WritePackage(XpsPackage{{""}});
    ASSERT_TRUE(MoveFileW(L"C:\\windows\\system32\\xmllite.dll", TestPath(L"xmllite.dll").c_str()));
    SetCurrentDirectoryW(TestPath(L"").c_str());
    CPrintJob job{Product()};
    EXPECT_EQ(Convert(job, input), FailedWith(prnConversionXmlLiteMissing));
    EXPECT_THAT(ReadJournal(Utf8(kHelper)), IsEmpty());
    ExpectNothingLeftBehind(kHelper);
}

}  // namespace
}  // namespace zav::ornivex::printer::test
