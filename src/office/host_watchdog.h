#pragma once

#include <algorithm>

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
    /// The host has the shortest non-zero time-out of `request` from the end of the watch of `monitor` to the end of
    /// this object, the file time-out counting from the watch's start. With all of them 0 it has any time.
    HostWatchdog(CPrintMonitor& monitor, DWORD hostPid, const CConversionInfo& request)
        : m_monitor{monitor}, m_request{request}, m_hostPid{hostPid}, m_host{OpenProcessForWatch(hostPid)} {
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
        if (m_dismissed.Wait(GraceAfterWatch())) return 0;
        m_monitor.StopFollowingHost();
        while (FollowedHost::IsFollowed(m_hostPid)) {
            if (m_dismissed.Wait(kFollowerCheckMs)) return 0;
        }
        TerminateWithExitCode(m_host.Get());
        return 0;
    }

    DWORD GraceAfterWatch() const {
        DWORD grace = INFINITE;
        for (const DWORD timeout : {m_request.GetInitializationTimeout(), m_request.GetPageConversionTimeout()}) {
            if (timeout != 0) grace = std::min(grace, timeout);
        }
        if (const DWORD file = m_request.GetFileConversionTimeout(); file != 0) {
            const DWORD elapsed = m_monitor.GetElapsedTime();
            grace = std::min(grace, file > elapsed ? file - elapsed : 0);
        }
        return grace;
    }

    CPrintMonitor& m_monitor;
    const CConversionInfo& m_request;
    const DWORD m_hostPid;
    UniqueHandle m_host;
    Event m_dismissed{Event::kManualReset};
};

}  // namespace zav::ornivex::printer
