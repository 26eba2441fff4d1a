#include "support/routes.h"

#include "support/help_file.h"

namespace zav::ornivex::printer::test {
namespace {

constexpr int kAccessViolation = static_cast<int>(EXCEPTION_ACCESS_VIOLATION);
constexpr bool kAutomated = true;
constexpr auto kPageTimeout = &CPrintJob::SetPageConversionTimeout;
constexpr auto kFileTimeout = &CPrintJob::SetFileConversionTimeout;
constexpr auto kInitTimeout = &CPrintJob::SetInitializationTimeout;

template <class Job>
std::unique_ptr<CPrintJob> Make() {
    return std::make_unique<Job>(Product());
}

template <class Job>
auto MakeWith(void (Job::*set)(int), int value) {
    return [=] {
        auto job = std::make_unique<Job>(Product());
        std::invoke(set, *job, value);
        return job;
    };
}

// A helper that stays open after its job. An application does so by itself, and a shell program is left open.
constexpr const char* kStaysOpen = "hang after-end";

// For a host that prints: the results when it crashes in mid-job and when it cannot open the document, and the
// script that keeps it open after its job, which is refused at once.
std::vector<Fault> PrintFaults(int crashed, int unreadable, const char* staysOpen = "") {
    return {{"crash page-1", crashed},
            {"hang page-1", -18, kPageTimeout},
            {"unreadable", unreadable},
            {"end-code -20", -6},
            {staysOpen, -5, nullptr, prnMonitorCancel}};
}

// For a host that writes a file itself, in the call or at the point `step`.
std::vector<Fault> ExportFaults(const std::string& step, int unreadable) {
    return {{"crash " + step, -4}, {"hang " + step, -19, kFileTimeout}, {"unreadable", unreadable}};
}

std::wstring WriteHelpFile(std::wstring_view name, std::string_view script) {
    std::string page = "#script\\n";
    for (const char c : script) page += c == '\n' ? std::string{"\\n"} : std::string{c};
    return WriteTestFile(name, HelpFile{Topic("start.htm")}.Build() + "#script\nfile start.htm \"" + page + "\"\n");
}

// A host that hangs in closing the document that it has printed: the job converts, within its file time-out alone.
Fault HangInClose(const std::string& close) {
    return {.script = "hang " + close,
            .result = 0,
            .shorten = kFileTimeout,
            .shortenTo = 4 * kHangTimeoutMs,
            .withoutInitializationTimeout = true};
}

// Hosts that hang in their start, before they serve.
const std::vector<Fault> kHangsAtStart{
    {.result = -17, .shorten = kInitTimeout, .hostScript = "hang start"},
    {.result = -19, .shorten = kFileTimeout, .withoutInitializationTimeout = true, .hostScript = "hang start"},
};

template <class Job, class ExJob>
void AddApplication(std::vector<Route>& routes, const std::string& name, const std::wstring& extension,
                    const std::string& exporter, const std::vector<Fault>& printFaults = {}) {
    const std::vector<Fault> exportFaults = ExportFaults(exporter + ".ExportAsFixedFormat", -37);
    // The route's own faults come first, so that a short soak meets them too.
    std::vector<Fault> faults = printFaults;
    std::ranges::copy(PrintFaults(-35, -37), std::back_inserter(faults));
    routes.push_back({name, extension, Make<Job>, faults, kAutomated});
    routes.push_back({name + "-xps", extension, Make<ExJob>, exportFaults, kAutomated});
    routes.push_back({name + "-native", extension, MakeWith(&ExJob::Set_NativeOfficePDF, 1), exportFaults, kAutomated});
}

std::vector<Route> MakeRoutes() {
    std::vector<Route> routes{
        {"image", L".png", Make<CImagePrintJob>, PrintFaults(kAccessViolation, -37, kStaysOpen)},
        {"shell-printto", L".prnto", Make<CGenericPrintJob>, PrintFaults(-35, -34)},
        {"shell-print", L".prnonly", Make<CGenericPrintJob>, PrintFaults(-35, -34)},
        {"xps", L".xps", Make<CPrintJob>, PrintFaults(-35, -34, kStaysOpen)},
        {"browser", L".html", Make<CIEPrintJob>, PrintFaults(-35, -37, kStaysOpen)},
        {"browser-extended", L".html", Make<CIEExtendedPrintJob>, PrintFaults(kAccessViolation, -37, kStaysOpen)},
        {"compiled-help", L".chm", Make<CPrintJob>, PrintFaults(-35, -37, kStaysOpen), !kAutomated, WriteHelpFile},
        {"html", L".html", Make<CHTMLPrintJob>, ExportFaults("open", -4)},
        {"suite-pooled", L".odt", Make<COpenOfficePrintJob>, ExportFaults("open", -4)},
        {"suite-private", L".odt", MakeWith(&COpenOfficePrintJob::Set_ProcessPooling, 0), ExportFaults("open", -4)},
        {"word-independent", L".docx", Make<CWordIndependentPrintJob>, PrintFaults(-35, -34, kStaysOpen)},
        {"word-links", L".docx", MakeWith(&CWordPrintJob::Set_ConvertHyperlinks, 1), PrintFaults(-35, -37), kAutomated},
        {"outlook", L".msg", Make<COutlookPrintJob>, PrintFaults(-35, -37), kAutomated},
    };
    AddApplication<CWordPrintJob, CWordPrintJobEx>(routes, "word", L".docx", "Document",
                                                   {HangInClose("Document.Close")});
    AddApplication<CExcelPrintJob, CExcelPrintJobEx>(routes, "excel", L".xlsx", "Worksheet",
                                                     {HangInClose("Workbook.Close")});
    AddApplication<CPowerPointPrintJob, CPowerPointPrintJobEx>(routes, "powerpoint", L".pptx", "Presentation",
                                                               kHangsAtStart);
    Route& powerPoint = *std::ranges::find(routes, "powerpoint", &Route::name);
    powerPoint.hostImage = "POWERPNT.EXE";
    powerPoint.queue = L"NydhLFM9YhxXrrngSsuabn";
    powerPoint.stopQueueing = [](CPrintJob& job) {
        dynamic_cast<CPowerPointPrintJob&>(job).Set_EnableConversionRequestQueueing(0);
    };
    AddApplication<CPublisherPrintJob, CPublisherPrintJobEx>(routes, "publisher", L".pub", "Document");
    AddApplication<CVisioPrintJob, CVisioPrintJobEx>(routes, "visio", L".vsdx", "Document");
    return routes;
}

std::wstring WriteSingleInstanceDocument(std::wstring_view name, std::string_view script) {
    return WriteDocument(name, "single-instance\n" + std::string{script});
}

std::vector<Route> MakeSharingRoutes() {
    return {
        {"powerpoint-shared", L".pptx", MakeWith(&CPowerPointPrintJob::Set_EnableConversionRequestQueueing, 0),
         PrintFaults(-35, -37), kAutomated},
        {"shell-single-instance", L".prnto", Make<CGenericPrintJob>, PrintFaults(-35, -34), !kAutomated,
         WriteSingleInstanceDocument},
    };
}

}  // namespace

const std::vector<Route>& SharingRoutes() {
    static const std::vector<Route> routes = MakeSharingRoutes();
    return routes;
}

const std::vector<Route>& Routes() {
    static const std::vector<Route> routes = MakeRoutes();
    return routes;
}

}  // namespace zav::ornivex::printer::test
