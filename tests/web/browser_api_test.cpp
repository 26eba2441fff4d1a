#include "support/jobs.h"
#include "support/pdf.h"

namespace zav::ornivex::printer::test {
namespace {

using namespace testing;

constexpr const char* kHelper = "VOQIEHLP.EXE";
constexpr const char* kExtendedHelper = "ZAVPRNHTM.EXE";

TEST(Browser, PrintsRealPagesThroughTheBorrowedDefaultPrinter) {
    CPrintJob job{Product()};
    const std::wstring page = WriteTestFile(L"a page.html", "<html><body><p>Caf\xC3\xA9</p></body></html>");
    ASSERT_EQ(Convert(job, page), kConverted);
    EXPECT_THAT(PdfPageTexts(OutputPath()), ElementsAre("Caf\xC3\xA9"));
    EXPECT_THAT(JournalEntries(kHelper, "argument "), ElementsAre("/i", Utf8(page), "/p", Utf8(kPdfPrinter)));
    EXPECT_EQ(DefaultPrinter(), kOtherPrinter);

    ASSERT_EQ(Convert(job, WriteTestFile(L"old.htm", "<meta charset=Windows-1251><p>\xC4\xE0")), kConverted);
    EXPECT_THAT(PdfPageTexts(OutputPath()), ElementsAre(Utf8(L"\u0414\u0430")));
    ExpectNothingLeftBehind(Wide(kHelper));
}

TEST(WebRoutes, ShowPicturesThatBrowsersShow) {
    using namespace std::string_literals;
    // A green pixel in a GIF87a file that carries a transparency block, as old picture editors wrote them.
    WriteTestFile(L"pictures\\green.gif",
                  "GIF87a\1\0\1\0\x80\0\0\0\x80\0\xFF\xFF\xFF!\xF9\4\0\0\0\1\0,\0\0\0\0\1\0\1\0\0\2\2D\1\0;"s);
    const std::wstring page =
        WriteTestFile(L"pictures\\page.htm", "<h1>Green</h1><img src=green.gif width=90 height=90>");
    CPrintJob job{Product()};
    for (const prnWebBrowserPreference browser : {prnBrowserIE, prnBrowserIEExtended, prnBrowserHTML}) {
        job.SetWebBrowserPreference(browser);
        ASSERT_EQ(Convert(job, page), kConverted) << browser;
        EXPECT_THAT(PdfPageTexts(OutputPath()), ElementsAre("Green"));
        EXPECT_TRUE(PdfPageShows(OutputPath(), {.red = 0, .green = 128, .blue = 0}));
    }
}

TEST(Browser, GetsItsOptionsAndAnAddressWithAQuoteAsTheyAre) {
    ScriptHost(kHelper, "exit start 1");
    CIEPrintJob job{Product()};
    job.Set_ResumeOnError(1);
    job.Set_WaitTimeAfterPageIsLoaded(500);
    EXPECT_EQ(Convert(job, LR"(http://host/a" /p "b\)"), FailedWith(-37));
    EXPECT_THAT(JournalEntries(kHelper, "command-line "),
                ElementsAre(EndsWith(
                    R"(VOQIEHLP.EXE" /i "http://host/a\" /p \"b\\" /p "Ornivex SDK 7" /e "true" /t "" /w "500")")));
}

TEST(WebRoutes, HandTheirHelperAnAddressWithAQuoteAndABackslashWhole) {
    const std::wstring url = LR"(http://host/a" /o "b\)";
    const std::string page = Utf8(url), pdf = Utf8(OutputPath());
    const std::tuple<prnWebBrowserPreference, const char*, Matcher<std::vector<std::string>>> routes[] = {
        {prnBrowserHTML, "voqhtml.exe", ElementsAre("-q", page, pdf)},
        {prnBrowserIEExtended, kExtendedHelper,
         ElementsAre("/i", page, "/o", pdf, "/p", Utf8(kPdfPrinter), "/s", _, "/h", _)},
    };
    CPrintJob job{Product()};
    for (const auto& [browser, helper, arguments] : routes) {
        ScriptHost(helper, "exit start 1");
        job.SetWebBrowserPreference(browser);
        EXPECT_NE(Convert(job, url), kConverted);
        EXPECT_THAT(JournalEntries(helper, "argument "), arguments) << helper;
        ExpectNothingLeftBehind(Wide(helper));
    }
}

TEST(Browser, GetsThePageSetUpAsATemplate) {
    CIEPrintJob job{Product()};
    job.Set_MarginTop(0);
    job.Set_MarginRight(1.239);
    job.Set_PaperOrientation(prnOrientationLandscape);
    job.Set_Header(L"\"a\\b\"\n</SCRIPT>\u00E9&p");
    const std::wstring page = WriteDocument(L"page.htm");

    for (const char* helper : {kHelper, "VOQIE8HLP.EXE"}) {
        job.Set_IE8Emulation(helper != kHelper);
        ASSERT_EQ(Convert(job, page), kConverted);
        EXPECT_THAT(JournalEntries(helper, "template "),
                    ElementsAre(AllOf(StartsWith("<HTML XMLNS:IE>"), EndsWith("<SCRIPT LANGUAGE=\"JScript\">\r")),
                                "var PrnMarginLeft = 50\r", "var PrnMarginRight = 123\r", "var PrnMarginTop = 0\r",
                                "var PrnMarginBottom = 50\r", "var PrnOrientation = \"landscape\"\r",
                                R"(var PrnHeader = "\"a\\b\"\u000A\u003C/SCRIPT>\u00E9&p")"
                                "\r",
                                "var PrnFooter = \"\"\r", StartsWith("function"), StartsWith("</SCRIPT>")));
        ExpectNothingLeftBehind(Wide(helper));
    }

    DeleteFileW((kProgramFolder + L"IE.HTM").c_str());
    EXPECT_EQ(Convert(job, page), kConverted);
    EXPECT_THAT(JournalEntries("printer", "hint "), ElementsAre("<ignoreIEBorders>", "<ignoreIEBorders>", ""));
}

TEST(Browser, FailsWithoutLeavingTemplateOrDefaultPrinterBehind) {
    CIEPrintJob job{Product()};
    job.Set_Footer(L"");
    const auto expectFailure = [&](CPrintJob& failing, const char* script, int result) {
        SCOPED_TRACE(script);
        EXPECT_EQ(Convert(failing, WriteDocument(L"page.htm", script)), FailedWith(result));
        EXPECT_EQ(DefaultPrinter(), kOtherPrinter);
        ExpectNothingLeftBehind(Wide(kHelper));
    };
    expectFailure(job, "unreadable", -37);
    expectFailure(job, "exit open 2", -34);
    expectFailure(job, "exit after-start 1", -35);

    ZAVPRODUCTINFO withoutPrinter = *Product();
    withoutPrinter.printerName[0] = L'X';
    CIEPrintJob misdirected{&withoutPrinter};
    expectFailure(misdirected, "", -38);

    job.SetInitializationTimeout(500);
    expectFailure(job, "hang open", -17);
    DeleteFileW((kProgramFolder + Wide(kHelper)).c_str());
    expectFailure(job, "", -36);
}

TEST(ExtendedBrowser, GetsOptionsAndSettingsInItsBlock) {
    const std::wstring page = WriteDocument(L"page.htm", "pages 2");
    CPrintJob plain{Product()};
    plain.SetWebBrowserPreference(prnBrowserIEExtended);
    ASSERT_EQ(Convert(plain, page), kConverted);
    EXPECT_THAT(PdfPageTexts(OutputPath()), SizeIs(2));
    EXPECT_THAT(
        JournalEntries(kExtendedHelper, "argument "),
        ElementsAre("/i", Utf8(page), "/o", Utf8(OutputPath()), "/p", Utf8(kPdfPrinter), "/s", _, "/h", Ne("0")));

    CIEExtendedPrintJob job{Product()};
    job.Set_PageWidth(8.5);
    job.Set_PageHeight(11);
    job.Set_MarginLeft(1);
    job.Set_MarginTop(2);
    job.Set_MarginRight(3);
    job.Set_MarginBottom(-4);
    job.Set_ContentOrientation(prnContentRotated);
    job.Set_AutoAdjustPaperSize(256);
    job.Set_ResumeOnError(1);
    job.Set_WaitTimeAfterPageIsLoaded(70);
    job.Set_Resolution(120.5);
    job.Set_HorizontalStitching(1);
    job.GetSetting()->Set_ImageQuality(42);
    ASSERT_EQ(Convert(job, page), kConverted);
    EXPECT_THAT(JournalEntries(kExtendedHelper, "block "),
                ElementsAre("width=-1 height=-1 left=0.25 top=0.25 right=0.25 bottom=0.25 rotation=0 adjust=0 "
                            "background=0 resume=0 fixed=1 wait=0 dpi=96 stitch=0",
                            "width=8.5 height=11 left=1 top=2 right=3 bottom=-4 rotation=-90 adjust=1 "
                            "background=0 resume=1 fixed=1 wait=70 dpi=120.5 stitch=1"));
    EXPECT_THAT(JournalEntries(kExtendedHelper, "setting image-quality "), ElementsAre("85", "42"));
    ExpectNothingLeftBehind(Wide(kExtendedHelper));
}

TEST(ExtendedBrowser, ReportsTheExitCodeOfTheChosenHelper) {
    const std::wstring page = WriteDocument(L"page.htm", "unreadable");
    SetRegistryText(HKEY_LOCAL_MACHINE, kProductKey, L"ProgramPath32", TestPath(L"not installed"));
    CIEExtendedPrintJob job{Product()};
    EXPECT_EQ(Convert(job, page), FailedWith(-37));
    job.Set_Use64bitIE(0);
    EXPECT_EQ(Convert(job, page), FailedWith(-36));
}

}  // namespace
}  // namespace zav::ornivex::printer::test
