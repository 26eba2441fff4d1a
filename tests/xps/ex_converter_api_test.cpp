#include "support/jobs.h"
#include "support/pdf.h"

namespace zav::ornivex::printer::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

struct ExOptions {
    bool native = false;
    bool links = true;
};

template <class Job>
std::unique_ptr<CPrintJob> MakeJob(ExOptions options) {
    auto job = std::make_unique<Job>(Product());
    job->Set_NativeOfficePDF(options.native);
    job->Set_ConvertHyperlinks(options.links);
    return job;
}

struct Application {
    const char* name;
    const wchar_t* image;
    const wchar_t* document;
    std::unique_ptr<CPrintJob> (*makeJob)(ExOptions);
};

const Application kApplications[] = {
    {"Word", L"WINWORD.EXE", L"in.docx", MakeJob<CWordPrintJobEx>},
    {"Excel", L"EXCEL.EXE", L"in.xlsx", MakeJob<CExcelPrintJobEx>},
    {"PowerPoint", L"POWERPNT.EXE", L"in.pptx", MakeJob<CPowerPointPrintJobEx>},
    {"Publisher", L"MSPUB.EXE", L"in.pub", MakeJob<CPublisherPrintJobEx>},
    {"Visio", L"VISIO.EXE", L"in.vsdx", MakeJob<CVisioPrintJobEx>},
};

class ExJob : public testing::TestWithParam<Application> {
protected:
    // Converts a document of three pages with a link, and gives the pages that came out.
    static std::vector<std::string> Pages(CPrintJob& job) {
        ClearJournal("printer");
        DeleteFileW(OutputPath().c_str());
        EXPECT_EQ(Convert(job, WriteDocument(GetParam().document, "pages 3\nlink http://a")), kConverted);
        ExpectNothingLeftBehind(GetParam().image);
        return PdfPageTexts(OutputPath());
    }

    static auto AllPages() { return ElementsAre(StartsWith("Test page 1"), "Test page 2", "Test page 3"); }
    static auto TheLink() {
        return testing::AllOf(StartsWith("Hyperlink 0 "), testing::EndsWith(" 0068007400740070003a002f002f0061"));
    }
};

TEST_P(ExJob, PrintsItsXpsExportWithTheLinksFile) {
    EXPECT_THAT(Pages(*GetParam().makeJob({})), AllPages());
    EXPECT_THAT(JournalEntries("printer", "side "), Contains(TheLink()));
    EXPECT_THAT(JournalEntries("printer", "document "), ElementsAre(testing::EndsWith("_exported.xps")));
}

TEST_P(ExJob, AppliesThePageRangeOnceAndLeavesUnwantedLinksOut) {
    const auto job = GetParam().makeJob({.links = false});
    job->SetPageFrom(1);
    // To the last page, and to the end.
    for (const long to : {2, -1}) {
        job->SetPageTo(to);
        EXPECT_THAT(Pages(*job), ElementsAre("Test page 2", "Test page 3")) << to;
        EXPECT_THAT(JournalEntries("printer", "side "),
                    testing::AllOf(Contains(StartsWith("PageSize")), Not(Contains(StartsWith("Hyperlink")))));
    }
}

TEST_P(ExJob, ExportsThePdfItselfWithoutThePrinter) {
    EXPECT_THAT(Pages(*GetParam().makeJob({.native = true})), AllPages());
    EXPECT_THAT(ReadJournal("printer"), IsEmpty());
}

TEST_P(ExJob, IsWhatAPlainJobsPreferencePicks) {
    CPrintJob job{Product()};
    job.SetOfficePreference(prnOfficeXPS);
    EXPECT_THAT(Pages(job), AllPages());
    EXPECT_THAT(JournalEntries("printer", "side "), Contains(TheLink()));

    job.SetOfficePreference(prnOfficeNative);
    EXPECT_THAT(Pages(job), AllPages());
    EXPECT_THAT(ReadJournal("printer"), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, ExJob, testing::ValuesIn(kApplications), [](const auto& row) { return row.param.name; });

TEST(ExConverter, AFailureOnTheXpsRouteLeavesNoFile) {
    CWordPrintJobEx job{Product()};
    EXPECT_EQ(Convert(job, WriteDocument(L"in.docx", "password secret")), FailedWith(-53));
    EXPECT_THAT(ReadJournal("ZAVPRNXPS.EXE"), IsEmpty());

    ASSERT_TRUE(DeleteFileW((kProgramFolder + L"ZAVPRNXPS.EXE").c_str()));
    EXPECT_EQ(Convert(job, WriteDocument(L"in.docx")), FailedWith(-36));
    ExpectNothingLeftBehind(L"WINWORD.EXE");
}

TEST(ExConverter, TheNativeRouteTellsPrinterMonitorsHowItEnded) {
    enum class Input { kCopied, kAsItIs, kLocked };
    const struct {
        const char* script;
        std::string refused;
        Input input;
        Outcome outcome;
        std::vector<std::string> events;
    } cases[] = {
        {"", "", Input::kCopied, kConverted, {"init", "start", "end 0"}},
        {"fail Document.ExportAsFixedFormat", "", Input::kCopied, FailedWith(-4), {"init", "start", "end -1"}},
        {"", "start", Input::kCopied, FailedWith(-5), {"init", "start", "end -2"}},
        {"", "start", Input::kAsItIs, FailedWith(-5), {"init", "start", "end -2"}},
        {"", "", Input::kLocked, FailedWith(-49), {"init", "end -1"}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(testing::PrintToString(row.events));
        EventLog watcher, own;
        watcher.respond = [&](const std::string& event, CPrintJobInfo*) {
            return event == row.refused ? prnMonitorCancel : prnMonitorContinue;
        };
        CPrinterMonitor monitor{Product()};
        monitor.SetEventListener(&watcher);
        monitor.Begin();

        const auto job = MakeJob<CWordPrintJobEx>({.native = true});
        job->SetEventListener(&own);
        job->SetMakeTempCopyOfInput(row.input != Input::kAsItIs);
        const std::wstring input = WriteDocument(L"in.docx", row.script);
        const HANDLE lock = row.input == Input::kLocked
                                ? CreateFileW(input.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr)
                                : INVALID_HANDLE_VALUE;
        EXPECT_EQ(Convert(*job, input), row.outcome);
        if (lock != INVALID_HANDLE_VALUE) CloseHandle(lock);
        EXPECT_EQ(watcher.Events(), row.events);
        EXPECT_THAT(own.Events(), IsEmpty());
        ExpectNothingLeftBehind(L"WINWORD.EXE");
    }
}

TEST(ExConverter, WithoutAnOptionRecordUsesTheDefaults) {
    // Nobody hears this converter's print events, so what it gets to show is that it reached the XPS helper.
    ScriptHost("ZAVPRNXPS.EXE", "exit start 0");
    const std::unique_ptr<IConverter> converter{CPrintJob::CreateConverter(prnJobWordEx, nullptr, L"")};
    CConversionInfo request{WriteDocument(L"in.docx").c_str(), OutputPath().c_str(), L"", 0, 0, 0, Product(), -1, -1};
    prnConversionResult result = prnConversionSuccess;
    CConverterManager& manager = CConverterManager::GetConverterManager();
    manager.Initialize();
    EXPECT_TRUE(manager.Convert(converter.get(), &request, &result));
    manager.Terminate();

    EXPECT_EQ(result, prnConversionHostTerminatedDuringInit);
    EXPECT_EQ(request.GetCustomInfo(), nullptr);
}

}  // namespace
}  // namespace zav::ornivex::printer::test
