#include "printer/spooler.h"
#include "support/office.h"

namespace zav::ornivex::printer::test {
namespace {

using namespace testing;

int busyAnswers = 0;

/// A queue that holds a job of PowerPoint's for the next `busyAnswers` questions.
BOOL WINAPI EnumBusyQueue(HANDLE, DWORD, DWORD, DWORD, BYTE* buffer, DWORD size, DWORD* needed, DWORD* count) {
    *needed = sizeof(JOB_INFO_1W);
    if (size < *needed) return FALSE;
    EXPECT_THAT(JournalEntries(kPowerPointHost.image, "Presentation.PrintOut"), IsEmpty());
    *reinterpret_cast<JOB_INFO_1W*>(buffer) = {.pDocument = SpoolerText(L"POWERPNT.EXE - slides")};
    *count = busyAnswers-- > 0;
    return TRUE;
}

TEST(PowerPoint, WaitsForItsEarlierJobsToLeaveThePrinter) {
    Spooler().enumJobs = EnumBusyQueue;
    CPowerPointPrintJob job{Product()};
    busyAnswers = 3;
    EXPECT_EQ(kPowerPointHost.Print(job), kConverted);
    EXPECT_EQ(busyAnswers, -1);

    // The jobs are someone else's, and so PowerPoint survives the time-out.
    ScriptHost(kPowerPointHost.image, "other-document");
    busyAnswers = INT_MAX;
    job.SetInitializationTimeout(kHostTimeoutMs);
    EXPECT_EQ(kPowerPointHost.Print(job), FailedWith(-17));
    EXPECT_EQ(CountProcesses(L"POWERPNT.EXE"), 1);
}

}  // namespace
}  // namespace zav::ornivex::printer::test
