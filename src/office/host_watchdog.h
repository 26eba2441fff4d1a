#pragma once

#include "core/event.h"
#include "core/stopwatch.h"
#include "core/thread_base.h"
#include "system/processes.h"

namespace zav::ornivex::printer {

/// The monitor's time-outs end with its watch, but calls into the host go on: the print call may not have returned,
/// and the document is still to be closed. A host that keeps its caller waiting then is terminated, which fails the
/// call.
class HostWatchdog : private core::CThreadBase {
public:
    /// The host has `graceMs`, or with 0 any time, from the end of the thread `watch` to the end of this object.
    HostWatchdog(const core::CThreadBase& watch, DWORD hostPid, DWORD graceMs)
        : m_watch{watch}, m_host{OpenProcessForWatch(hostPid)}, m_graceMs{graceMs} {
        if (m_dismissed) Start();
    }

    ~HostWatchdog() override {
        m_dismissed.Set();
        WaitWithMessagePump(nullptr, INFINITE);
    }

private:
    DWORD Run() override {
        m_watch.WaitForEventOrEnd(m_dismissed.Get());
        if (!m_dismissed.Wait(WaitLimit(m_graceMs))) TerminateWithExitCode(m_host.Get());
        return 0;
    }

    const core::CThreadBase& m_watch;
    UniqueHandle m_host;
    DWORD m_graceMs;
    Event m_dismissed{Event::kManualReset};
};

}  // namespace zav::ornivex::printer
