// What holds alike for Excel, PowerPoint, Publisher, Visio and Outlook.
#include "support/linux_tools.h"
#include "support/office.h"
#include "support/pdf.h"

namespace zav::ornivex::printer::test {
namespace {

using namespace testing;

// A script that makes the host misbehave at one step, and the code the job must then give. A
// newline in the script separates two instructions.
struct Failure {
    std::string hostScript;
    int result;
};

// One application taken one way, by print or by export. The shared tests get from here all that
// differs between applications, so covering a further one means adding a row.
struct Route {
    const OfficeApplication& host;
    /// The calls that open the document, and that print or export it.
    std::string open;
    // Also pasted into scripts after words such as hang, crash and delay, so it must be spelled
    // exactly as the host names the call.
    std::string output;
    std::vector<Failure> failures;
    /// An Ex job that asks for PDF.
    std::unique_ptr<CPrintJob> (*newExportJob)() = nullptr;
    /// Sets the limit that the application's export has of its own.
    void (*setExportTimeout)(CPrintJob& job, long ms) = nullptr;
};

// Gives all Ex classes one maker signature for the table, with PDF already chosen.
template <class Job>
std::unique_ptr<CPrintJob> NewNativeJob() {
    auto job = std::make_unique<Job>(Product());
    job->Set_NativeOfficePDF(1);
    return job;
}

// Adapts the differently named setters to one signature. The cast throws when the job is of
// another class, so a row must name the same class here and in newExportJob.
template <class Job, void (Job::*set)(long)>
void SetExportTimeout(CPrintJob& job, long ms) {
    (dynamic_cast<Job&>(job).*set)(ms);
}

// GoogleTest builds the test names from this, so host names must be unique within a table and free
// of blanks and punctuation.
std::string NameOf(const TestParamInfo<Route>& info) { return info.param.host.name; }

// Failures are listed roughly in the order in which a job meets the steps: start, identification
// by window, settings, opening, printer, output. The codes mostly agree between applications, but
// a failed print gives -4 in Visio and -35 in the others. The two export members stay null in
// these rows.
const Route kPrintRoutes[] = {
    {kExcelHost,
     "Workbooks.Open",
     "Worksheet.PrintOut",
     {{"exit start 1", -36},
      {"fail Application.EnableEvents", -36},
      {"no-window", -82},
      {"version 12\nno-window", -82},
      {"fail Application.DisplayAlerts", -50},
      {"fail Workbooks.Open", -37},
      {"value Workbooks.Open nothing", -37},
      {"version 8", -37},
      {"fail Application.Ready", -37},
      {"fail Worksheet.PrintOut", -35}}},
    {kPowerPointHost,
     "Presentations.Open",
     "Presentation.PrintOut",
     {{"exit start 1", -36},
      {"fail Application.AutomationSecurity", -36},
      {"no-window", -82},
      {"fail Application.FeatureInstall", -50},
      {"fail Presentations.Open", -37},
      {"fail PrintOptions.OutputType", -51},
      {"fail PrintOptions.ActivePrinter", -38},
      {"fail Presentation.PrintOut", -35}}},
    {kPublisherHost,
     "Application.Open",
     "Document.PrintOut",
     {{"exit start 1", -36},
      {"fail Application.AutomationSecurity", -36},
      {"no-window", -82},
      {"fail Window.Visible", -50},
      {"fail Application.Open", -37},
      {"fail Document.ActivePrinter", -38},
      {"fail AdvancedPrintOptions.GraphicsResolution", -51},
      {"fail Document.PrintOut", -35}}},
    {kVisioHost,
     "Documents.OpenEx",
     "Document.Print",
     {{"exit start 1", -36},
      {"no-window", -82},
      {"fail Application.AlertResponse", -50},
      {"fail Documents.OpenEx", -37},
      {"fail Application.ActivePrinter", -38},
      {"fail Document.Print", -4}}},
    {kOutlookHost,
     "NameSpace.OpenSharedItem",
     "MailItem.PrintOut",
     {{"exit start 1", -36},
      {"no-window", -82},
      {"fail NameSpace.OpenSharedItem", -37},
      {"value NameSpace.OpenSharedItem nothing", -37},
      {"fail MailItem.PrintOut", -35}}},
};

// Outlook has no row, as it has no export job here. Each application refuses version 11 with -36,
// and a failed export gives -4 where most failed prints give -35.
const Route kExportRoutes[] = {
    {kExcelHost,
     "Workbooks.Open",
     "Worksheet.ExportAsFixedFormat",
     {{"exit start 1", -36},
      {"version 11", -36},
      {"no-window", -82},
      {"fail Application.FeatureInstall", -50},
      {"fail Workbooks.Open", -37},
      {"fail Worksheet.ExportAsFixedFormat", -4}},
     NewNativeJob<CExcelPrintJobEx>,
     SetExportTimeout<CExcelPrintJobEx, &CExcelPrintJobEx::Set_ExcelTimeout>},
    {kPowerPointHost,
     "Presentations.Open",
     "Presentation.ExportAsFixedFormat",
     {{"exit start 1", -36},
      {"version 11", -36},
      {"no-window", -82},
      {"fail Application.FeatureInstall", -50},
      {"fail Presentations.Open", -37},
      {"fail Presentation.ExportAsFixedFormat", -4}},
     NewNativeJob<CPowerPointPrintJobEx>,
     SetExportTimeout<CPowerPointPrintJobEx, &CPowerPointPrintJobEx::Set_PowerPointTimeout>},
    {kPublisherHost,
     "Application.Open",
     "Document.ExportAsFixedFormat",
     {{"exit start 1", -36},
      {"version 11", -36},
      {"no-window", -82},
      {"fail Window.Visible", -50},
      {"fail Application.Open", -37},
      {"fail Document.ExportAsFixedFormat", -4}},
     NewNativeJob<CPublisherPrintJobEx>,
     SetExportTimeout<CPublisherPrintJobEx, &CPublisherPrintJobEx::Set_PublisherTimeout>},
    {kVisioHost,
     "Documents.OpenEx",
     "Document.ExportAsFixedFormat",
     {{"exit start 1", -36},
      {"version 11", -36},
      {"no-window", -82},
      {"fail Application.AlertResponse", -50},
      {"fail Documents.OpenEx", -37},
      {"fail Document.ExportAsFixedFormat", -4}},
     NewNativeJob<CVisioPrintJobEx>,
     SetExportTimeout<CVisioPrintJobEx, &CVisioPrintJobEx::Set_VisioTimeout>},
};

class OfficeRoute : public TestWithParam<Route> {
protected:
    const OfficeApplication& m_host = GetParam().host;
};

class OfficePrint : public OfficeRoute {
protected:
    // Created once for each test and used for several conversions in it, so the tests also show
    // that neither a success nor a failure spoils the job for the next one.
    CPrintJob m_job{Product()};
};

class OfficeExport : public OfficeRoute {
protected:
    // Calls through a pointer that is null in the print rows, so this fixture may be instantiated
    // with kExportRoutes alone.
    const std::unique_ptr<CPrintJob> m_job = GetParam().newExportJob();
};

INSTANTIATE_TEST_SUITE_P(Applications, OfficePrint, ValuesIn(kPrintRoutes), NameOf);
INSTANTIATE_TEST_SUITE_P(Applications, OfficeExport, ValuesIn(kExportRoutes), NameOf);

TEST_P(OfficePrint, PrintsACopyAndAppliesThePageRangeOnce) {
    const std::wstring input = m_host.Document("pages 5");
    ASSERT_EQ(Convert(m_job, input), kConverted);
    EXPECT_THAT(PdfPageTexts(OutputPath()), SizeIs(5));
    // No recorded call may carry a quoted name beginning with "in.", which shows that the host is
    // handed a copy under another name.
    EXPECT_THAT(m_host.Calls(), Each(Not(HasSubstr("\"in."))));
    m_host.ExpectNothingLeftBehind();

    // Counted from 0, and open with -1.
    const std::tuple<long, long, Lines> ranges[] = {
        {2, 3, {"Test page 3", "Test page 4"}},
        {3, -1, {"Test page 4", "Test page 5"}},
        {-1, 1, {"Test page 1", "Test page 2"}},
    };
    // Counting from 0, the range 2 to 3 means the third and fourth page. Were it applied a second
    // time to the printed result, it would meet just two pages, numbered 0 and 1, and select none;
    // so exact page texts are compared.
    for (const auto& [from, to, pages] : ranges) {
        SCOPED_TRACE(testing::Message() << from << ".." << to);
        m_job.SetPageFrom(from);
        m_job.SetPageTo(to);
        ASSERT_EQ(Convert(m_job, input), kConverted);
        EXPECT_THAT(PdfPageTexts(OutputPath()), ElementsAreArray(pages));
        m_host.ExpectNothingLeftBehind();
    }
}

TEST_P(OfficePrint, ReportsTheStepThatFailed) {
    const std::wstring input = m_host.Document();
    // A copy, because one more case is added to it and the table itself is constant.
    std::vector<Failure> failures = GetParam().failures;
    // A host that dies while printing gives -35 for every application, also for Visio, whose
    // refused print gives -4.
    failures.push_back({"crash " + GetParam().output, -35});
    for (const auto& [script, result] : failures) {
        SCOPED_TRACE(script);
        // Replaces the script of the turn before, so each failure is seen alone.
        ScriptHost(m_host.image, script);
        EXPECT_EQ(Convert(m_job, input), FailedWith(result));
        m_host.ExpectNothingLeftBehind();
    }

    // The last script made the host crash; it has to go, or the next result could come from there
    // and not from the locked file.
    ScriptHost(m_host.image, "");
    // A share mode of 0 keeps others from opening the input until the handle is closed, so the job
    // fails at reading it, with -49.
    const HANDLE lock = CreateFileW(input.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    EXPECT_EQ(Convert(m_job, input), FailedWith(-49));
    CloseHandle(lock);
    m_host.ExpectNothingLeftBehind();
    // Checked once at the end, so it covers the scripted failures as well: none of them may leave
    // an output file.
    EXPECT_FALSE(Exists(OutputPath()));
}

TEST_P(OfficePrint, EndsAHostThatHangs) {
    m_job.SetInitializationTimeout(kHostTimeoutMs);
    // Both calls are tried because the limit has to cover the opening of the document as well as
    // the print itself.
    for (const std::string& call : {GetParam().open, GetParam().output}) {
        SCOPED_TRACE(call);
        EXPECT_EQ(Convert(m_job, m_host.Document("hang " + call)), FailedWith(-17));
        m_host.ExpectNothingLeftBehind();
    }
}

TEST_P(OfficeExport, WritesThePdf) {
    ASSERT_EQ(m_host.Export(*m_job, "pages 2"), 0);
    EXPECT_THAT(PdfPageTexts(OutputPath()), ElementsAre("Test page 1", "Test page 2"));
    m_host.ExpectNothingLeftBehind();
}

TEST_P(OfficeExport, AppliesAnOpenEndedPageRange) {
    // PowerPoint exports the whole presentation whatever the range, which the test accepts: three
    // pages there, two for the others.
    const bool exportsWhole = &m_host == &kPowerPointHost;
    ASSERT_EQ(m_host.Export(*m_job, "pages 3", 1, -1), 0);
    EXPECT_THAT(PdfPageTexts(OutputPath()), SizeIs(exportsWhole ? 3 : 2));
    // The range 1 to -1 runs from the second page to the end, so page 3 comes last whether or not
    // the range was applied. The reverse case below checks the first page for the same reason.
    EXPECT_EQ(PdfPageTexts(OutputPath()).back(), "Test page 3");
    ASSERT_EQ(m_host.Export(*m_job, "pages 3", -1, 1), 0);
    EXPECT_THAT(PdfPageTexts(OutputPath()), SizeIs(exportsWhole ? 3 : 2));
    EXPECT_EQ(PdfPageTexts(OutputPath()).front(), "Test page 1");
}

TEST_P(OfficeExport, ReportsTheStepThatFailed) {
    // Unlike the print test, this adds no crash case and uses the rows as they are.
    for (const auto& [script, result] : GetParam().failures) {
        SCOPED_TRACE(script);
        ScriptHost(m_host.image, script);
        EXPECT_EQ(m_host.Export(*m_job), result);
        m_host.ExpectNothingLeftBehind();
    }
}

TEST_P(OfficeExport, EndsAHostThatHangs) {
    // The export's own limit takes the place of the request's.
    m_job->SetInitializationTimeout(LONG_MAX);
    // With the request's limit practically endless, one second here must be what ends the host.
    GetParam().setExportTimeout(*m_job, 1000);
    for (const std::string& call : {GetParam().open, GetParam().output}) {
        SCOPED_TRACE(call);
        // Expected for the opening call too, so the limit named after the export already runs
        // while the document is opened. The code is -19, where the print route gives -17 for its
        // initialization limit.
        EXPECT_EQ(m_host.Export(*m_job, "hang " + call), -19);
        m_host.ExpectNothingLeftBehind();
    }
}

TEST_P(OfficeExport, TakesNoLimitFromAZeroTimeout) {
    m_job->SetInitializationTimeout(kHostTimeoutMs);
    GetParam().setExportTimeout(*m_job, 0);
    // The export takes two seconds longer than the initialization time-out. Success thus shows two
    // things: 0 means no limit, and the request's shorter limit does not step in for it.
    EXPECT_EQ(m_host.Export(*m_job, "delay " + GetParam().output + ' ' + std::to_string(kHostTimeoutMs + 2000)), 0);
}

TEST(OfficeRoutes, LeaveAnApplicationThatServesSomeoneElse) {
    for (const OfficeApplication* host : {&kExcelHost, &kPowerPointHost, &kPublisherHost, &kVisioHost}) {
        SCOPED_TRACE(host->name);
        CPrintJob job{Product()};
        ScriptHost(host->image, "other-document");
        EXPECT_EQ(host->Print(job), kConverted);
        // The job closes its own document but must not ask the application to quit, since that
        // would take the other document with it.
        EXPECT_THAT(host->Calls(), AllOf(Contains(HasSubstr(".Close")), Not(Contains("Application.Quit"))));
        // The process is still running afterwards, so it was not ended by force either.
        EXPECT_EQ(CountProcesses(Wide(host->image)), 1);
    }
}

TEST(OfficeRoutes, OnlyAskAnUnidentifiedApplicationToQuit) {
    for (const OfficeApplication* host : {&kExcelHost, &kPublisherHost}) {
        SCOPED_TRACE(host->name);
        CPrintJob job{Product()};
        // Without a window the job cannot tell which process belongs to it and fails with -82.
        // Asking the application to quit is then the means left for getting rid of it.
        ScriptHost(host->image, "no-window");
        EXPECT_EQ(host->Print(job), FailedWith(-82));
        EXPECT_THAT(host->Calls(), Contains("Application.Quit"));
        host->ExpectNothingLeftBehind();

        ScriptHost(host->image, "no-window\nother-document");
        EXPECT_EQ(host->Print(job), FailedWith(-82));
        // With someone else's document open the process survives, so the failed identification
        // does not lead to a forced end.
        EXPECT_EQ(CountProcesses(Wide(host->image)), 1);
    }
}

TEST(OfficeRoutes, EndAnApplicationThatWillNotCloseOrQuit) {
    // The first three hosts also serve another document, which alone would spare them as in the
    // test further up. Here they fail to close or save the state of the job's document and do not
    // quit either, so they are ended all the same.
    const std::pair<const OfficeApplication&, const char*> cases[] = {
        {kExcelHost, "other-document\nfail Workbook.Close\nignore-quit"},
        {kPublisherHost, "other-document\nfail Document.Close\nignore-quit"},
        {kVisioHost, "other-document\nfail Document.Saved\nfail Application.Quit"},
        {kOutlookHost, "ignore-quit"},
    };
    for (const auto& [host, script] : cases) {
        SCOPED_TRACE(host.name);
        CPrintJob job{Product()};
        ScriptHost(host.image, script);
        // The trouble starts after the output is complete, so the conversion still counts as a
        // success.
        EXPECT_EQ(Convert(job, host.Document()), kConverted);
        host.ExpectNothingLeftBehind();
    }
}

/// Has LibreOffice save a flat OpenDocument body in an Office format.
std::wstring RealDocument(const std::string& type, const std::string& body, const std::string& format) {
    // The type serves as file name, as the end of the media type and as the element inside the
    // body, so it must be a word that OpenDocument uses for both of the latter, such as
    // spreadsheet.
    const std::wstring source = WriteTestFile(
        Wide(type + ".xml"),
        R"(<?xml version="1.0"?><office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0")"
        R"( xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0")"
        R"( xmlns:draw="urn:oasis:names:tc:opendocument:xmlns:drawing:1.0")"
        R"( xmlns:svg="urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0")"
        R"( xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" office:version="1.2")"
        R"( office:mimetype="application/vnd.oasis.opendocument.)" +
            type + "\"><office:body><office:" + type + '>' + body + "</office:" + type +
            "></office:body></office:document>");
    // The profile is named by a URL, so it must lie in a folder without blanks.
    constexpr const char* kSave = R"sh(
        profile=$(mktemp -d -p /tmp) || exit
        trap 'rm -rf "$profile"' EXIT
        soffice "-env:UserInstallation=file://$profile/profile" --headless --convert-to "$1" --outdir "${0%/*}" "$0")sh";
    standin::RunTool({"sh", "-c", kSave, standin::LinuxPath(source), format});
    // LibreOffice keeps the base name and changes the extension: spreadsheet.xml becomes
    // spreadsheet.xlsx in the same folder.
    return TestPath(Wide(type + '.' + format));
}

TEST(OfficeRoutes, ConvertRealDocuments) {
    // The same paragraph goes into a table cell and into a text box, so one expectation fits both
    // documents.
    const std::string text = "<text:p>Quarterly figures</text:p>";
    const std::wstring documents[] = {
        RealDocument("spreadsheet",
                     "<table:table><table:table-row><table:table-cell>" + text +
                         "</table:table-cell></table:table-row></table:table>",
                     "xlsx"),
        RealDocument("presentation",
                     R"(<draw:page><draw:frame svg:width="9cm" svg:height="2cm"><draw:text-box>)" + text +
                         "</draw:text-box></draw:frame></draw:page>",
                     "pptx"),
    };
    for (const std::wstring& document : documents) {
        CPrintJob job{Product()};
        ASSERT_EQ(Convert(job, document), kConverted);
        // Exactly one page must come out; its text may hold more than the phrase, hence the
        // substring match.
        EXPECT_THAT(PdfPageTexts(OutputPath()), ElementsAre(HasSubstr("Quarterly figures")));
    }
}

}  // namespace
}  // namespace zav::ornivex::printer::test
