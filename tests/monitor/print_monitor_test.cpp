#include "monitor/print_monitor.h"

#include "monitor/exchange_file.h"
#include "monitor/print_events.h"
#include "monitor/top_level_window_monitor.h"
#include "support/jobs.h"
#include "support/role_process.h"
#include "system/top_level_windows.h"

namespace zav::ornivex::printer::test {
namespace {

constexpr DWORD kHostId = 0x7FF0;

// Plays the printer side by hand.
class PrintMonitor : public testing::Test {
protected:
    PrintMonitor() { monitor.SetListener(&log); }

    static DWORD NewJob(DWORD processId, const std::wstring& documentName = L"", const wchar_t* output = L"x.pdf") {
        const auto record = std::make_unique<_t_BCastOption>();
        record->size = sizeof *record;
        record->processId = processId;
        lstrcpyW(record->documentName, documentName.c_str());
        lstrcpyW(record->outputFileName, output);
        std::wstring path;
        const DWORD job = GetExchangeFilePath(0, path);
        EXPECT_TRUE(WriteExchangeFile(*record, path));
        return job;
    }

    LRESULT Send(PrintEvent event, DWORD job, LPARAM value = 0) {
        return monitor.OnEvent(GetDesktopWindow(), MessageOf(event), job, value);
    }

    CConversionInfo request{L"in", L"C:\\out.pdf", L"hint", 0, 0, 0, Product(), -1, -1};
    EventLog log;
    CPrintMonitor monitor;
};

TEST_F(PrintMonitor, TakesOnlyItsOwnJob) {
    const std::wstring marked = std::wstring{L"Word - "} + monitor.GetJobUID().GetText() + L".doc";
    const struct {
        DWORD job;
        bool acceptAny, taken;
    } cases[] = {
        {NewJob(kHostId), false, true},
        {NewJob(1, marked), false, true},
        {NewJob(1), true, true},
        {NewJob(0), true, false},
        {NewJob(1, L"@ZAV@0000000000000000"), false, false},
        {NewJob(kHostId, marked, L""), true, false},
        {0xABCD, true, false},
    };
    for (const auto& [job, acceptAny, taken] : cases) {
        ASSERT_TRUE(monitor.Start(kHostId, &request));
        monitor.SetAcceptAnyJob(acceptAny);
        Send(PrintEvent::kEnd, job);
        EXPECT_EQ(Send(PrintEvent::kInit, job), 0);
        Send(PrintEvent::kEnd, job + 1);
        EXPECT_EQ(monitor.GetState(),
                  taken ? CPrintMonitor::State::kInitialized : CPrintMonitor::State::kWaitingForInit);
        monitor.SetCompleted();
        monitor.Stop();
        EXPECT_EQ(monitor.GetResult(), prnConversionSuccess);
    }
}

TEST_F(PrintMonitor, RefusesAJobWhoseRecordCannotBeWrittenButWritesNoUnchangedUpdate) {
    const DWORD job = NewJob(kHostId);
    std::wstring path;
    GetExchangeFilePath(job, path);
    const UniqueHandle readersOnly{
        CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr)};

    monitor.Start(kHostId, &request);
    EXPECT_EQ(Send(PrintEvent::kInit, job), 0x30);
    EXPECT_EQ(Send(PrintEvent::kUpdate, job), 0);
    log.respond = [](const std::string&, CPrintJobInfo* info) {
        info->SetPageTo(9);
        return prnMonitorContinue;
    };
    EXPECT_EQ(Send(PrintEvent::kUpdate, job), 0x30);
    monitor.Stop();
    EXPECT_EQ(monitor.GetResult(), prnConversionCanceledDuringPrint);
}

TEST_ROLE(HostWithWindow) {
    CreateWindowW(L"STATIC", arguments[0].c_str(), WS_VISIBLE, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    standin::Record("host", "ready");
    if (arguments.size() > 1) Sleep(INFINITE);
    for (MSG message; GetMessageW(&message, nullptr, 0, 0) > 0;) DispatchMessageW(&message);
    return 0;
}

void AwaitHosts(std::size_t count) {
    ASSERT_TRUE(WaitUntil([count] { return ReadJournal("host").size() == count; }));
}

TEST_F(PrintMonitor, AHostThatExitsWhileTheListenerHearsTheEndHasNotFailed) {
    const RoleProcess host{L"HostWithWindow", {L"Host"}};
    const DWORD job = NewJob(host.Id());
    monitor.Start(0, &request);
    monitor.SetProcessId(host.Id());
    Send(PrintEvent::kInit, job);
    log.respond = [&](const std::string&, CPrintJobInfo*) {
        host.Kill();
        EXPECT_EQ(monitor.CThreadBase::Wait(3000), DWORD{WAIT_TIMEOUT}) << "the watch gave up at a host check";
        return prnMonitorContinue;
    };
    Send(PrintEvent::kEnd, job);
    monitor.Wait();
    EXPECT_EQ(monitor.GetResult(), prnConversionSuccess);
}

TEST_F(PrintMonitor, AFailedWatchThatKnowsNoProcessEndsTheHungThenTheTitledThenTheSoleHost) {
    const std::wstring image = L"HOST.EXE";
    const RoleProcess hung{L"HostWithWindow", {L"a.doc - Host", L"hang"}, image};
    const RoleProcess titled{L"HostWithWindow", {L"Host"}, image};
    const RoleProcess working{L"HostWithWindow", {L"b.doc - Host"}, image};
    AwaitHosts(3);

    for (const auto running : {std::array{false, true, true}, {false, false, true}, {false, false, false}}) {
        monitor.Watch({image, L""}, L"Host", request);
        monitor.Stop();
        EXPECT_EQ((std::array{hung.IsRunning(), titled.IsRunning(), working.IsRunning()}), running);
    }
}

TEST(TopLevelWindowMonitor, HidesEveryProgressWindowAndNoOther) {
    const RoleProcess first{L"HostWithWindow", {L"Printing"}}, second{L"HostWithWindow", {L"Now Printing"}},
        other{L"HostWithWindow", {L"printing"}};
    AwaitHosts(3);
    const auto isShown = [](const RoleProcess& host) {
        return IsWindowVisible(FindProcessWindow(host.Id(), L"rinting", true));
    };

    CTopLevelWindowMonitor monitor;
    monitor.Start();
    EXPECT_TRUE(WaitUntil([&] { return !isShown(first) && !isShown(second); }));
    monitor.Stop();
    EXPECT_TRUE(isShown(other));
}

}  // namespace
}  // namespace zav::ornivex::printer::test
