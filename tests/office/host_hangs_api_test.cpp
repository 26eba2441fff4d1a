// Office hosts that hang where no wait for the print job bounds them: while they start, after the print, and in an
// export whose only limit is its own.
#include "support/office.h"

namespace zav::ornivex::printer::test {
namespace {

using namespace testing;
using namespace std::chrono_literals;

enum class Thread { kCaller, kRunner, kPool };

class AHostStuckInClose : public TestWithParam<Thread> {
protected:
    AHostStuckInClose() {
        if (GetParam() == Thread::kPool) CConverterManager::GetConverterManager().Initialize();
    }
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
        job.SetInitializationTimeout(0);
        job.SetFileConversionTimeout(kFileTimeoutMs);
        const auto convert = [&] { return host.Print(job, "hang " + close); };
        EXPECT_EQ(ReturnsWithin<Outcome>(std::chrono::milliseconds{kFileTimeoutMs} + 15s, Wide(host.image), convert),
                  kConverted);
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
        EXPECT_EQ(ReturnsWithin<Outcome>(30s, Wide(host->image), convert), FailedWith(-17));
        host->ExpectNothingLeftBehind();
    }
}

TEST(OfficeExports, ThatHaveATimeLimitOfTheirOwnKeepItWithoutAnInitializationTimeout) {
    CPowerPointPrintJobEx powerPoint{Product()};
    powerPoint.Set_PowerPointTimeout(1000);
    CVisioPrintJobEx visio{Product()};
    visio.Set_VisioTimeout(1000);
    const std::tuple<const OfficeApplication&, CPrintJob&, std::string> cases[] = {
        {kPowerPointHost, powerPoint, "Presentation.ExportAsFixedFormat"},
        {kVisioHost, visio, "Document.ExportAsFixedFormat"},
    };
    for (const auto& [host, job, exportCall] : cases) {
        SCOPED_TRACE(host.name);
        job.SetInitializationTimeout(0);
        const auto exportDocument = [&] { return host.Export(job, "hang " + exportCall); };
        EXPECT_EQ(ReturnsWithin<prnConversionResult>(30s, Wide(host.image), exportDocument), -19);
        host.ExpectNothingLeftBehind();
    }
}

}  // namespace
}  // namespace zav::ornivex::printer::test
