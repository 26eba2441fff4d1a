#include "monitor/job_monitor.h"

#include "printer/spooler.h"
#include "support/jobs.h"

namespace zav::ornivex::printer::test {
namespace {

constexpr DWORD kGoneFromSpooler = 1;
constexpr DWORD kStillSpooling = 2;
constexpr DWORD kNoProcess = 0x7FFFFFF0;

BOOL WINAPI GetTestJob(HANDLE, DWORD job, DWORD, BYTE*, DWORD, DWORD*) {
    SetLastError(job == kGoneFromSpooler ? ERROR_INVALID_PARAMETER : ERROR_INSUFFICIENT_BUFFER);
    return FALSE;
}

// Once job 5 has ended, it says that the process of job 3 has gone too; the map is free while it runs.
struct EndedJobs : IJobEventListener {
    void OnJobEnded(DWORD jobNumber, DWORD, DWORD) override {
        standin::Record("ended", std::to_string(jobNumber));
        if (jobNumber == 5) monitor->AddJob(3, 0, kNoProcess);
        throw std::runtime_error{"The scan goes on"};
    }

    CJobMonitor* monitor = nullptr;
};

TEST(JobMonitor, ReportsTheJobsThatHaveVanished) {
    Spooler().getJob = GetTestJob;
    EndedJobs listener;
    CJobMonitor monitor{*Product(), listener};
    listener.monitor = &monitor;
    ASSERT_TRUE(monitor.Start());
    monitor.AddJob(1, kGoneFromSpooler, GetCurrentProcessId());
    monitor.AddJob(2, kStillSpooling, kNoProcess);
    monitor.AddJob(3, 0, GetCurrentProcessId());
    monitor.AddJob(4, 0, 0);
    monitor.AddJob(5, 0, kNoProcess);
    ASSERT_TRUE(WaitForJournal("ended", "3"));
    EXPECT_THAT(ReadJournal("ended"), testing::ElementsAre("1", "5", "3"));
}

}  // namespace
}  // namespace zav::ornivex::printer::test
