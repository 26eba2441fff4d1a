#pragma once

#include "core/event.h"
#include "core/thread_base.h"
#include "monitor/print_monitor.h"
#include "system/processes.h"

namespace zav::ornivex::printer {

/// The monitor's time-outs end with its watch, but calls into the host go on: the print call may not have returned,
/// and the document is still to be closed. A host that keeps its caller waiting then is terminated, which fails the
/// call; unless another conversion follows it, to which it is left.
class HostWatchdog : private core::CThreadBase {
public:
    /// The host has the grace of `monitor` from the end of its watch to the end of this object.
    HostWatchdog(CPrintMonitor& monitor, DWORD hostPid)
        : m_monitor{monitor}, m_hostPid{hostPid}, m_host{OpenProcessForWatch(hostPid)} {
        if (m_dismissed) Start();
    }

    ~HostWatchdog() override {
        m_dismissed.Set();
        WaitWithMessagePump(nullptr, INFINITE);
    }

private:
    static constexpr DWORD kFollowerCheckMs = 200;

    DWORD Run() override {
        m_monitor.WaitForEventOrEnd(m_dismissed.Get());
        if (m_dismissed.Wait(m_monitor.GetGraceAfterWatch())) return 0;
        m_monitor.StopFollowingHost();
        while (FollowedHost::IsFollowed(m_hostPid)) {
            if (m_dismissed.Wait(kFollowerCheckMs)) return 0;
        }
        TerminateWithExitCode(m_host.Get());
        return 0;
    }

    CPrintMonitor& m_monitor;
    const DWORD m_hostPid;
    UniqueHandle m_host;
    Event m_dismissed{Event::kManualReset};
};

}  // namespace zav::ornivex::printer
