#include "monitor/print_monitor.h"

#include <algorithm>

#include "core/message_pump.h"
#include "core/stopwatch.h"
#include "system/processes.h"
#include "system/session.h"
#include "system/top_level_windows.h"

namespace zav::ornivex::printer {
namespace {

constexpr DWORD kAfterCancelMs = 300;
constexpr DWORD kLateDialogMs = 1000;
constexpr UINT kHungAfterMs = 5000;
constexpr DWORD kSparedCheckMs = 200;

bool Responds(HWND window) {
    return SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, kHungAfterMs, nullptr);
}

bool MayBeOwnHost(DWORD pid) {
    const UniqueHandle process = OpenProcessForWatch(pid);
    return RunsInCurrentSession(pid) && RunsAsCurrentUser(process.Get()) && !FollowedHost::IsFollowed(pid);
}

}  // namespace

void CPrintMonitor::WatchBeforeLaunch(const HostProgram& host, CConversionInfo& request) {
    m_dismissErrorDialogs = false;
    Watch(host, L"", request);
    host.ClearDialogs();
}

void CPrintMonitor::FollowLaunched(DWORD hostPid) {
    SetProcessId(hostPid);
    m_dismissErrorDialogs = true;
}

CPrintMonitor::HostStart::HostStart(CPrintMonitor& monitor) : m_monitor{monitor} {
    m_monitor.m_hostStartBegan = m_monitor.m_hostStartMark.Begin(m_monitor.GetHost().name);
    m_monitor.m_hostStarting = true;
}

CPrintMonitor::HostStart::~HostStart() {
    m_monitor.m_hostStarting = false;
    m_monitor.m_hostStartMark.End();
}

DWORD CPrintMonitor::Run() {
    const DWORD result = CPrintMonitorBase::Run();
    if (result != prnConversionSuccess) CleanUpAfterFailure();
    return result;
}

void CPrintMonitor::CleanUpAfterFailure() {
    if (GetPrinterResult() == prnPrinterCanceled) {
        SleepWithMessagePump(nullptr, kAfterCancelMs);
        return;
    }
    if (!m_dismissErrorDialogs) return;

    const HostProgram host = GetHost();
    const DWORD pid = GetProcessId();
    host.ClearDialogs(pid);
    // A host that another conversion still follows is left to it. The last one's own time-outs end it if it hangs.
    StopFollowingHost();
    if (pid != 0) {
        if (!FollowedHost::IsFollowed(pid)) host.StopHostProcess(pid);
    } else {
        // A window with only the application's title may be the user's application, or another conversion's host on
        // its way to being followed: it is ended only when it hangs.
        if (!EndHungHosts(GetWindowTitle(), true, false)) EndHungHosts(GetJobUID().GetText(), true, true);
        if (m_hostStarting) {
            // This start has failed: it no longer spares what began since.
            m_hostStartMark.End();
            EndHostsStartedSince(m_hostStartBegan);
        }
    }
    SleepWithMessagePump(nullptr, kLateDialogMs);
    host.ClearDialogs(pid);
}

// Ends the hosts that have a window with this title and, unless forced, do not answer. Returns their number. Only the
// user's own processes in this session can be this conversion's host, and none that another conversion follows.
int CPrintMonitor::EndHungHosts(const std::wstring& title, bool substring, bool force) const {
    if (title.empty()) return 0;
    const HostProgram host = GetHost();
    int ended = 0;
    for (const DWORD pid : ProcessSnapshot{}.FindProcessIdsByName(host.name)) {
        const HWND window = FindProcessWindow(pid, title, substring);
        if (!window || (!force && Responds(window)) || !MayBeOwnHost(pid)) continue;
        host.StopHostProcess(pid);
        ++ended;
    }
    return ended;
}

// A process that began while another conversion was starting the same program may be that one's host: it is spared
// until that conversion follows its host or fails, for as long as the grace lasts.
void CPrintMonitor::EndHostsStartedSince(const FILETIME& began) const {
    const HostProgram host = GetHost();
    const Stopwatch waited;
    const DWORD grace = GetGraceAfterWatch();
    for (;;) {
        bool spared = false;
        const std::vector<FILETIME> starts = HostStartMark::Starts(host.name);
        for (const DWORD pid : ProcessSnapshot{}.FindProcessIdsByName(host.name)) {
            const std::optional<FILETIME> started = GetProcessStartTime(OpenProcessForWatch(pid).Get());
            if (!started || CompareFileTime(&*started, &began) < 0 || !MayBeOwnHost(pid)) continue;
            const auto coversIt = [&](const FILETIME& start) { return CompareFileTime(&start, &*started) <= 0; };
            if (std::ranges::any_of(starts, coversIt)) {
                spared = true;
            } else {
                host.StopHostProcess(pid);
            }
        }
        if (!spared || waited.Elapsed() >= grace) return;
        SleepWithMessagePump(nullptr, kSparedCheckMs);
    }
}

}  // namespace zav::ornivex::printer
