#include "monitor/print_monitor.h"

#include <shlobj.h>

#include "core/scope_exit.h"
#include "monitor/exchange_file.h"
#include "monitor/print_events.h"
#include "monitor/top_level_window_monitor.h"
#include "support/jobs.h"
#include "support/role_process.h"
#include "system/session.h"
#include "system/top_level_windows.h"

namespace zav::ornivex::printer::test {
namespace {

using testing::ElementsAre;

constexpr DWORD kHostId = 0x7FF0;

// Plays the printer side by hand.
class PrintMonitor : public testing::Test {
protected:
    PrintMonitor() { monitor.SetListener(&log); }

    /// In the user's folder, or with `machinesNumber` in the machine's.
    static DWORD NewJob(DWORD processId, const std::wstring& documentName = L"", const wchar_t* output = L"x.pdf",
                        HWND owner = nullptr, DWORD machinesNumber = 0) {
        const auto record = std::make_unique<_t_BCastOption>();
        record->size = sizeof *record;
        record->processId = processId;
        record->ownerWindow = owner;
        lstrcpyW(record->documentName, documentName.c_str());
        lstrcpyW(record->outputFileName, output);
        std::wstring path;
        const DWORD job = machinesNumber ? machinesNumber : GetExchangeFilePath(0, path);
        if (machinesNumber) {
            const std::wstring folder = TestPath(L"machine\\Zavitek\\Quillharbor7\\");
            SHCreateDirectoryExW(nullptr, folder.c_str(), nullptr);
            wchar_t name[16];
            swprintf(name, std::size(name), L"ONQ%X.tmp", job);
            path = folder + name;
        }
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
    const std::wstring othersCopy = L"@ZAV@0000000000000000.doc";
    const auto othersWindow = reinterpret_cast<HWND>(0x1234);
    CPrintMonitor other;
    other.SetProcessId(2);
    const struct {
        DWORD job;
        bool acceptAny, taken;
    } cases[] = {
        {NewJob(kHostId), false, true},
        {NewJob(1, marked), false, true},
        {NewJob(1), true, true},
        {NewJob(1, L"", L"x.pdf", GetDesktopWindow()), true, true},
        {NewJob(0), true, false},
        {NewJob(1, othersCopy), false, false},
        {NewJob(kHostId, marked, L""), true, false},
        {0xABCD, true, false},
        // Another conversion's job: its receiver took it, it prints that one's copy (also in the host that this one
        // follows), or that one follows its printer.
        {NewJob(kHostId, marked, L"x.pdf", othersWindow), true, false},
        {NewJob(1, othersCopy), true, false},
        {NewJob(kHostId, othersCopy), false, false},
        {NewJob(kHostId, othersCopy), true, false},
        {NewJob(2), true, false},
        {NewJob(GetCurrentProcessId()), true, false},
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

TEST_F(PrintMonitor, TakesItsJobWhereverItsRecordLies) {
    SetRegistryText(HKEY_LOCAL_MACHINE, L"SYSTEM\\CurrentControlSet\\Control\\Session Manager\\Environment", L"TEMP",
                    TestPath(L"machine"));
    // A record that an older job left in the user's folder, and the new job's in the machine's under the same number.
    const DWORD job = NewJob(1, L"old");
    NewJob(kHostId, L"new", L"x.pdf", nullptr, job);
    std::wstring document;
    log.respond = [&](const std::string&, CPrintJobInfo* info) {
        if (info) document = info->GetBCastOption()->documentName;
        return prnMonitorContinue;
    };

    monitor.Start(kHostId, &request);
    EXPECT_EQ(Send(PrintEvent::kInit, job), 0);
    EXPECT_EQ(monitor.GetState(), CPrintMonitor::State::kInitialized);
    EXPECT_EQ(document, L"new");
    monitor.SetCompleted();
}

TEST_F(PrintMonitor, PutsItsJobsSecretsOnlyIntoARecordThatMayHoldThem) {
    const struct {
        DWORD host;
        void (CPrintJobInfo::*set)(const wchar_t*);
        LRESULT answer;
        const wchar_t* secret;
    } cases[] = {
        {GetCurrentProcessId(), &CPrintJobInfo::SetDigitalIDPassword, 0, L"secret"},
        {GetCurrentProcessId(), &CPrintJobInfo::SetBannerMessage, 0, L"secret"},
        // No such process runs as the user.
        {kHostId, &CPrintJobInfo::SetDigitalIDPassword, 0x30, L""},
        {kHostId, &CPrintJobInfo::SetBannerMessage, 0x30, L""},
    };
    for (const auto& row : cases) {
        log.respond = [&](const std::string&, CPrintJobInfo* info) {
            if (info) (info->*row.set)(L"secret");
            return prnMonitorContinue;
        };
        const DWORD job = NewJob(row.host);
        monitor.Start(row.host, &request);
        EXPECT_EQ(Send(PrintEvent::kInit, job), row.answer) << "row " << &row - cases;
        _t_BCastOption record{};
        ASSERT_TRUE(ReadJobRecord(job, record));
        const bool banner = row.set == &CPrintJobInfo::SetBannerMessage;
        EXPECT_STREQ(banner ? record.bannerMessage : record.digitalIdPassword, row.secret) << "row " << &row - cases;
        EXPECT_EQ(record.flags & kJobHasBanner, banner && *row.secret ? kJobHasBanner : 0) << "row " << &row - cases;
        monitor.SetCompleted();
        monitor.Stop();
    }
}

TEST_F(PrintMonitor, RefusesAJobWhoseRecordCannotBeWrittenButWritesNoUnchangedUpdate) {
    const auto readersOnly = [](DWORD job) {
        std::wstring path;
        GetExchangeFilePath(job, path);
        return UniqueHandle{
            CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr)};
    };
    // A job refused at its start hears no more of the printer: the watch ends at once, as the printer ends the job.
    request.SetFileConversionTimeout(20000);
    const DWORD refused = NewJob(kHostId);
    {
        const UniqueHandle locked = readersOnly(refused);
        monitor.Start(kHostId, &request);
        EXPECT_EQ(Send(PrintEvent::kInit, refused), 0x30);
    }
    monitor.Wait();
    EXPECT_EQ(monitor.GetResult(), prnConversionInitError);
    EXPECT_THAT(log.Events(), ElementsAre("init", "end -2"));

    const DWORD job = NewJob(kHostId);
    monitor.Start(kHostId, &request);
    EXPECT_EQ(Send(PrintEvent::kInit, job), 0);
    const UniqueHandle locked = readersOnly(job);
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

TEST_ROLE(HostWithWindows) {
    for (const std::wstring& title : arguments)
        CreateWindowW(L"STATIC", title.c_str(), WS_VISIBLE, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    standin::Record("host", "ready");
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

DWORD otherSessionsHost = 0;

BOOL WINAPI SessionOfOtherHost(DWORD pid, DWORD* session) {
    *session = pid == otherSessionsHost ? 2 : 1;
    return TRUE;
}

TEST_F(PrintMonitor, AFailedWatchThatKnowsNoProcessEndsOnlyItsOwnHungThenMarkedHosts) {
    const std::wstring image = L"HOST.EXE";
    const std::wstring mark = monitor.GetJobUID().GetText();
    const RoleProcess hung{L"HostWithWindow", {L"a.doc - Host", L"hang"}, image};
    const RoleProcess titled{L"HostWithWindow", {L"Host"}, image};
    const RoleProcess marked{L"HostWithWindow", {L"a.doc - " + mark}, image};
    const RoleProcess working{L"HostWithWindow", {L"b.doc - Host"}, image};
    const RoleProcess otherSession{L"HostWithWindow", {L"Host", L"hang"}, image};
    const RoleProcess followed{L"HostWithWindow", {L"Host", L"hang"}, image};
    AwaitHosts(6);
    otherSessionsHost = otherSession.Id();
    SessionIdFunction() = SessionOfOtherHost;
    const ScopeExit restore{[] { SessionIdFunction() = ProcessIdToSessionId; }};
    CPrintMonitor concurrent;
    concurrent.SetProcessId(followed.Id());

    // A host under the application's title alone may be the user's own, or another conversion's on its way.
    for (const auto running :
         {std::array{false, true, true, true}, {false, true, false, true}, {false, true, false, true}}) {
        monitor.Watch({image, L""}, L"Host", request);
        monitor.Stop();
        EXPECT_EQ((std::array{hung.IsRunning(), titled.IsRunning(), marked.IsRunning(), working.IsRunning()}), running);
    }
    EXPECT_TRUE(otherSession.IsRunning());
    EXPECT_TRUE(followed.IsRunning());
}

TEST_ROLE(Follower) {
    FollowedHost host;
    host.Follow(std::stoul(arguments[0]));
    standin::Record("follower", "following");
    Sleep(INFINITE);
    return 0;
}

// Another process's conversion follows a hung host: a failed watch that knows no process spares it while that process
// lives, and not after it was killed.
TEST_F(PrintMonitor, AHostIsFollowedAcrossProcessesUntilItsFollowerDies) {
    const std::wstring image = L"HOST.EXE";
    const RoleProcess host{L"HostWithWindow", {L"Host", L"hang"}, image};
    AwaitHosts(1);
    const RoleProcess follower{L"Follower", {std::to_wstring(host.Id())}};
    ASSERT_TRUE(WaitForJournal("follower", "following"));
    EXPECT_TRUE(FollowedHost::IsFollowed(host.Id()));
    monitor.Watch({image, L""}, L"Host", request);
    monitor.Stop();
    EXPECT_TRUE(host.IsRunning());

    follower.Kill();
    EXPECT_FALSE(FollowedHost::IsFollowed(host.Id()));
    monitor.Watch({image, L""}, L"Host", request);
    monitor.Stop();
    EXPECT_FALSE(host.IsRunning());
}

TEST_F(PrintMonitor, AFailedWatchLeavesItsHostToAnotherConversionThatFollowsIt) {
    const RoleProcess host{L"HostWithWindow", {L"Host"}, L"HOST.EXE"};
    AwaitHosts(1);
    const auto failWatch = [&] {
        monitor.Watch({L"HOST.EXE", L""}, L"Host", request);
        monitor.SetProcessId(host.Id());
        monitor.Stop();
    };
    {
        CPrintMonitor inThisProcess;
        inThisProcess.SetProcessId(host.Id());
        failWatch();
        EXPECT_TRUE(host.IsRunning());
    }
    {
        const RoleProcess inOtherProcess{L"Follower", {std::to_wstring(host.Id())}};
        ASSERT_TRUE(WaitForJournal("follower", "following"));
        failWatch();
        EXPECT_TRUE(host.IsRunning());
    }
    failWatch();
    EXPECT_FALSE(host.IsRunning());
}

TEST(TopLevelWindowMonitor, HidesTheHostsProgressWindowsAndNoOther) {
    const RoleProcess host{L"HostWithWindows", {L"Printing", L"Now Printing", L"printing"}},
        otherProgram{L"HostWithWindow", {L"Printing"}};
    AwaitHosts(2);
    const auto isShown = [](const RoleProcess& process, const wchar_t* title) {
        return IsWindowVisible(FindProcessWindow(process.Id(), title, false));
    };

    CPrintMonitor printMonitor;
    printMonitor.SetProcessId(host.Id());
    CTopLevelWindowMonitor monitor{printMonitor};
    monitor.Start();
    EXPECT_TRUE(WaitUntil([&] { return !isShown(host, L"Printing") && !isShown(host, L"Now Printing"); }));
    monitor.Stop();
    EXPECT_TRUE(isShown(host, L"printing"));
    EXPECT_TRUE(isShown(otherProgram, L"Printing"));
}

}  // namespace
}  // namespace zav::ornivex::printer::test
