// Office hosts that hang where no wait for the print job bounds them: while they start, after the print, and in an
// export or a search for links whose only limit is its own.
#include "support/office.h"

namespace zav::ornivex::printer::test {
namespace {

using namespace testing;
using namespace std::chrono_literals;

// Where the conversion runs: kCaller switches the separate print thread off, while the other two
// leave it on and differ in whether the converter manager was initialized first.
enum class Thread { kCaller, kRunner, kPool };

class AHostStuckInClose : public TestWithParam<Thread> {
protected:
    AHostStuckInClose() {
        // Has to come before the job is printed; without it the kPool case would set up the same
        // thing as kRunner.
        if (GetParam() == Thread::kPool) CConverterManager::GetConverterManager().Initialize();
    }
    // Runs for all three parameters, so also after the two that never called Initialize.
    ~AHostStuckInClose() override { CConverterManager::GetConverterManager().Terminate(); }
};

INSTANTIATE_TEST_SUITE_P(Threads, AHostStuckInClose, Values(Thread::kCaller, Thread::kRunner, Thread::kPool));

TEST_P(AHostStuckInClose, EndsWithinTheFileTimeoutAlsoWithoutAnInitializationTimeout) {
    constexpr long kFileTimeoutMs = 10'000;
    const std::pair<const OfficeApplication&, std::string> cases[] = {
        {kWordApplication, "Document.Close"},
        {kExcelHost, "Workbook.Close"},
    };
    for (const auto& [host, close] : cases) {
        SCOPED_TRACE(host.name);
        CPrintJob job{Product()};
        job.SetPrintInSeparateThread(GetParam() != Thread::kCaller);
        // With this limit at 0, the file time-out set next is the one limit the test gives the
        // job.
        job.SetInitializationTimeout(0);
        job.SetFileConversionTimeout(kFileTimeoutMs);
        const auto convert = [&] { return host.Print(job, "hang " + close); };
        // The call gets 10 s plus a grace of 15 s, 25 s in all. The expected result is success,
        // not a time-out code, because the document is already printed when its close hangs.
        EXPECT_EQ(ReturnsWithin<Outcome>(std::chrono::milliseconds{kFileTimeoutMs} + 15s, Wide(host.image), convert),
                  kConverted);
        // One recorded call means that a hanging close is not tried a second time.
        EXPECT_THAT(host.Calls(close), SizeIs(1));
        host.ExpectNothingLeftBehind();
    }
}

TEST(OfficeHosts, ThatHangWhileTheyStartAreEndedAndGiveTheTimeoutsCode) {
    for (const OfficeApplication* host :
         {&kWordApplication, &kExcelHost, &kPowerPointHost, &kPublisherHost, &kVisioHost, &kOutlookHost}) {
        SCOPED_TRACE(host->name);
        ScriptHost(host->image, "hang start");
        CPrintJob job{Product()};
        job.SetInitializationTimeout(2000);
        const auto convert = [&] { return host->Print(job); };
        // The 2000 ms set above should end the start with -17; the 30 s are just the test's
        // patience with a loaded machine.
        EXPECT_EQ(ReturnsWithin<Outcome>(30s, Wide(host->image), convert), FailedWith(-17));
        host->ExpectNothingLeftBehind();
    }
}

// An Ex job whose export may take a second, and that has no initialization time-out.
template <class Job, void (Job::*setExportTimeout)(long)>
std::unique_ptr<CPrintJob> ExJobWithASecond(int nativePdf) {
    // Job and its setter are template arguments, so every instantiation has the same plain
    // signature and fits the function pointer column of the table below.
    auto job = std::make_unique<Job>(Product());
    (job.get()->*setExportTimeout)(1000);
    // 1 asks for PDF and 0 for XPS; the test below makes one job of each kind per application.
    job->Set_NativeOfficePDF(nativePdf);
    job->SetInitializationTimeout(0);
    return job;
}

// The export's limit and a grace for starting and ending the host on a loaded machine.
constexpr auto kPatience = 1s + 25s;

TEST(OfficeExports, ThatHaveATimeLimitOfTheirOwnKeepItWithoutAnInitializationTimeout) {
    const std::tuple<const OfficeApplication&, std::string, std::unique_ptr<CPrintJob> (*)(int)> cases[] = {
        {kWordApplication, "Document.ExportAsFixedFormat",
         ExJobWithASecond<CWordPrintJobEx, &CWordPrintJobEx::Set_WordTimeout>},
        {kExcelHost, "Worksheet.ExportAsFixedFormat",
         ExJobWithASecond<CExcelPrintJobEx, &CExcelPrintJobEx::Set_ExcelTimeout>},
        {kPowerPointHost, "Presentation.ExportAsFixedFormat",
         ExJobWithASecond<CPowerPointPrintJobEx, &CPowerPointPrintJobEx::Set_PowerPointTimeout>},
        {kPublisherHost, "Document.ExportAsFixedFormat",
         ExJobWithASecond<CPublisherPrintJobEx, &CPublisherPrintJobEx::Set_PublisherTimeout>},
        {kVisioHost, "Document.ExportAsFixedFormat",
         ExJobWithASecond<CVisioPrintJobEx, &CVisioPrintJobEx::Set_VisioTimeout>},
    };
    for (const auto& [host, exportCall, newJob] : cases) {
        SCOPED_TRACE(host.name);
        const std::string hang = "hang " + exportCall;
        const std::unique_ptr<CPrintJob> toPdf = newJob(1);
        const std::unique_ptr<CPrintJob> toXps = newJob(0);
        // The PDF job keeps its default file time-out. This one has neither general limit left, so
        // just the export's own second can end it.
        toXps->SetFileConversionTimeout(0);

        // Its request has no file time-out either.
        const auto exportDocument = [&] { return host.Export(*toPdf, hang); };
        // Export returns a bare result code, so it is compared with -19 itself; Print below
        // returns an Outcome and needs FailedWith(-19).
        EXPECT_EQ(ReturnsWithin<prnConversionResult>(kPatience, Wide(host.image), exportDocument), -19);
        host.ExpectNothingLeftBehind();

        // The PDF job has already been through the failed export above, so this also shows that a
        // job can be used again after a time-out.
        for (CPrintJob* job : {toPdf.get(), toXps.get()}) {
            SCOPED_TRACE(job == toPdf.get() ? "PDF, with the file time-out" : "XPS, without any time-out");
            const auto convert = [&] { return host.Print(*job, hang); };
            EXPECT_EQ(ReturnsWithin<Outcome>(kPatience, Wide(host.image), convert), FailedWith(-19));
            host.ExpectNothingLeftBehind();
        }
    }
}

TEST(WordLinks, KeepTheirOwnTimeLimitWithoutAnInitializationTimeout) {
    CWordPrintJob job{Product()};
    job.Set_ConvertHyperlinks(1);
    job.Set_AddInTimeout(1000);
    job.SetInitializationTimeout(0);
    // 300 s is far beyond the 26 s of kPatience, so returning in time with -70 must come from the
    // 1000 ms add-in limit. With 0 there is no file limit to confuse it with.
    for (const long fileTimeoutMs : {300'000L, 0L}) {
        SCOPED_TRACE(fileTimeoutMs);
        job.SetFileConversionTimeout(fileTimeoutMs);
        const auto convert = [&] { return kWordApplication.Print(job, "hang Range.Select"); };
        EXPECT_EQ(ReturnsWithin<Outcome>(kPatience, Wide(kWordApplication.image), convert), FailedWith(-70));
        kWordApplication.ExpectNothingLeftBehind();
    }

    // After the links, the print has no limit again.
    const auto convert = [&] { return kWordApplication.Print(job, "delay Document.PrintOut 2000"); };
    // The job still has the file time-out of 0 from the last turn of the loop. The print takes
    // 2000 ms, twice the add-in limit, so it succeeds just if that limit ended with the search for
    // links.
    EXPECT_EQ(ReturnsWithin<Outcome>(kPatience, Wide(kWordApplication.image), convert), kConverted);
    kWordApplication.ExpectNothingLeftBehind();
}

}  // namespace
}  // namespace zav::ornivex::printer::test
