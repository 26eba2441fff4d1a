#include <clocale>

#include "support/jobs.h"
#include "support/pdf.h"

namespace zav::ornivex::printer::test {
namespace {

using namespace testing;

constexpr const char* kRenderer = "voqhtml.exe";
constexpr const char* kFinisher = "rurivuver.dll";

/// The switches of the renderer's last command line.
std::string LastSwitches() {
    const std::string line = JournalEntries(kRenderer, "command-line ").back();
    const std::size_t start = line.find("\" ") + 2;
    return line.substr(start, line.find(" \"C:\\", start) - start);
}

TEST(Html, RendersARealPageAndHasItFinished) {
    const std::wstring page = WriteTestFile(L"page.html", "<html><body><p>Rendered</p></body></html>");
    std::wstring url = L"file:///" + page;
    std::ranges::replace(url, L'\\', L'/');
    CHTMLPrintJob job{Product()};
    job.SetSignatureDigitalIDPassword(L"sign");
    job.GetSetting()->Set_Security(1);
    job.GetSetting()->Set_SecurityOwnerPassword(L"owner");
    job.GetSetting()->Set_SecurityUserPassword(L"user");

    for (const std::wstring& input : {page, url}) {
        ASSERT_EQ(Convert(job, input), kConverted);
        EXPECT_TRUE(IsEncryptedPdf(OutputPath()));
        EXPECT_THAT(PdfPageTexts(OutputPath(), "user"), ElementsAre("Rendered"));
    }
    EXPECT_THAT(JournalEntries(kFinisher, "source "), ElementsAre("", Utf8(url)));
    EXPECT_THAT(JournalEntries(kFinisher, "access "), Each("html"));
    EXPECT_THAT(JournalEntries(kFinisher, "digital-id-password "), Each("sign"));
    ExpectNothingLeftBehind(Wide(kRenderer));
}

TEST(Html, TurnsOptionsSettingsAndPrinterIntoSwitchesUnderAnyLocale) {
    ASSERT_TRUE(std::setlocale(LC_ALL, "German"));
    const auto switchesOf = [](CPrintJob& job) {
        EXPECT_EQ(Convert(job, WriteDocument(L"page.htm")), kConverted);
        return LastSwitches();
    };
    CPrintJob plain{Product()};
    plain.SetWebBrowserPreference(prnBrowserHTML);
    plain.GetSetting()->Set_ImageDownsizing(1);
    plain.GetSetting()->Set_ImageCompression(prnImageCompressAutomatic);
    EXPECT_EQ(switchesOf(plain), "-q --image-dpi 300 --image-quality 85");

    CHTMLPrintJob job{Product()};
    job.GetSetting()->Set_ImageDownsizing(0);
    job.GetSetting()->Set_ImageCompression(prnImageCompressLossless);
    job.Set_PageWidth(8.5);
    job.Set_HTTPUsername(L"ann");
    EXPECT_EQ(switchesOf(job),
              "-q --page-width 595.276pt --page-height 841.89pt -L 18pt -T 18pt -R 18pt -B 18pt "
              "--background --javascript-delay 200 --print-media-type");

    const std::unique_ptr<CPrinterSetting> printer{CPrinterSetting::GetNewInstance(Product())};
    printer->Set_LayoutPrintColorType(prnPrintMonochrome);
    printer->Save();
    job.Set_PageHeight(11);
    job.Set_MarginTop(1);
    job.Set_MarginRight(0.1);
    job.Set_MarginBottom(0);
    job.Set_PrintView(0);
    job.Set_WaitTimeAfterPageIsLoaded(1500);
    job.Set_HTTPPassword(LR"(a "b\)");
    EXPECT_EQ(ThrownCode([&] { job.Set_HTTPUsername(std::wstring(64, L'x').c_str()); }), prnInvalidParameter);
    EXPECT_EQ(ThrownCode([&] { job.Set_HTTPUsername(nullptr); }), prnInvalidParameter);
    EXPECT_EQ(ThrownCode([&] { job.Set_PageWidth(-1); }), prnInvalidParameter);
    EXPECT_EQ(switchesOf(job),
              "-q --page-width 612pt --page-height 792pt -L 18pt -T 72pt -R 7.2pt -B 0pt --no-background "
              R"(--javascript-delay 1500 --username ann --password "a \"b\\" --print-media-type -g)");
}

TEST(Html, JudgesTheRendererByExitCodeMessagesAndOutput) {
    const std::pair<const char*, Outcome> cases[] = {
        {"say ContentOperationNotPermittedError\nchatter 300000\nexit written 1", kConverted},
        {"say ContentNotFoundError\nexit written 1", kConverted},
        {"say ContentNotFoundError\nexit written 2", FailedWith(-4)},
        {"say HostNotFoundError\nexit written 1", FailedWith(-4)},
        {"crash written", FailedWith(-4)},
    };
    CHTMLPrintJob job{Product()};
    job.SetFileConversionTimeout(0);
    for (const auto& [script, outcome] : cases) {
        SCOPED_TRACE(script);
        EXPECT_EQ(Convert(job, WriteDocument(L"page.htm", script)), outcome);
        EXPECT_EQ(Exists(OutputPath()), outcome == kConverted);
    }
}

TEST(Html, FinishesAnIncompleteRenderingOnlyFromASmallestSize) {
    CHTMLPrintJob job{Product()};
    for (const std::size_t size : {50, 51}) {
        Convert(job,
                WriteDocument(L"page.htm", "say ContentNotFoundError\nexit written 1\nsize " + std::to_string(size)));
        EXPECT_THAT(JournalEntries(kFinisher, "call "), SizeIs(size - 50));
    }
}

TEST(Html, FailsWithoutLeavingRendererOrOutputBehind) {
    const auto expectFailure = [](CPrintJob& job, const char* script, int result) {
        SCOPED_TRACE(result);
        WriteTestFile(L"out.pdf", "earlier");
        EXPECT_EQ(Convert(job, WriteDocument(L"page.htm", script)), FailedWith(result));
        EXPECT_FALSE(Exists(OutputPath()));
        ExpectNothingLeftBehind(Wide(kRenderer));
    };
    CHTMLPrintJob job{Product()}, slow{Product()};
    slow.SetFileConversionTimeout(1000);
    expectFailure(slow, "hang written", -19);

    ScriptHost(kFinisher, "fail OOo");
    expectFailure(job, "", -4);
    DeleteFileW((kProgramFolder + Wide(kRenderer)).c_str());
    expectFailure(job, "", -36);
}

TEST(Html, RefusesAPageRangeBeforeTheRendererRuns) {
    CHTMLPrintJob html{Product()};
    CPrintJob plain{Product()};
    plain.SetWebBrowserPreference(prnBrowserHTML);
    // Counted from 0: pages 2 and 3, the first page alone, from page 3 on.
    const std::pair<long, long> ranges[] = {{1, 2}, {-1, 0}, {2, -1}};
    const std::wstring input = WriteDocument(L"page.htm", "pages 4");
    for (CPrintJob* job : {static_cast<CPrintJob*>(&html), &plain}) {
        for (const auto& [from, to] : ranges) {
            job->SetPageFrom(from);
            job->SetPageTo(to);
            EXPECT_EQ(Convert(*job, input), (Outcome{prnInvalidParameter, prnConversionUnknownError})) << from << to;
            EXPECT_FALSE(Exists(OutputPath()));
        }
    }
    EXPECT_THAT(ReadJournal(kRenderer), IsEmpty());

    // From the first page to the last is no range.
    html.SetPageFrom(0);
    html.SetPageTo(-1);
    EXPECT_EQ(Convert(html, input), kConverted);
}

TEST(Html, LeavesAnEarlierFileAloneWhenThePrinterCannotBeRead) {
    CHTMLPrintJob job{Product()};
    job.GetSetting();
    ScriptHost("ornivexdrv.dll", "fail devmode");
    WriteTestFile(L"out.pdf", "earlier");
    EXPECT_EQ(Convert(job, WriteDocument(L"page.htm")), FailedWith(-1));
    EXPECT_EQ(ReadWholeFile(OutputPath()), "earlier");
}

}  // namespace
}  // namespace zav::ornivex::printer::test
