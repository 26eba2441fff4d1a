#pragma once

#include "monitor/host_start_mark.h"
#include "monitor/print_monitor_base.h"

namespace zav::ornivex::printer {

/// A print monitor that ends the host after a failed watch. That also frees a converter stuck in a call to the host.
class CPrintMonitor : public CPrintMonitorBase {
public:
    ~CPrintMonitor() override { Stop(); }

    /// With this off, a failed watch leaves the host and its dialogs alone.
    void SetDismissErrorDialogs(bool dismiss) { m_dismissErrorDialogs = dismiss; }

    /// Starts the watch over a host that the converter is about to launch, and clears the dialogs of earlier runs.
    /// Until FollowLaunched a failed watch ends no process: the only one that it could find is another job's.
    void WatchBeforeLaunch(const HostProgram& host, CConversionInfo& request);
    void FollowLaunched(DWORD hostPid);

    /// Spans the start of a host whose process is known only once it serves, up to the moment the monitor follows it.
    /// A watch that fails meanwhile also ends the processes of the host's image that began since and that no other
    /// conversion follows, nor may be starting: one that is stuck in its start is among them.
    class HostStart {
    public:
        explicit HostStart(CPrintMonitor& monitor);
        HostStart(const HostStart&) = delete;
        HostStart& operator=(const HostStart&) = delete;
        ~HostStart();

    private:
        CPrintMonitor& m_monitor;
    };

protected:
    DWORD Run() override;

private:
    void CleanUpAfterFailure();
    int EndHungHosts(const std::wstring& title, bool substring, bool force) const;
    void EndHostsStartedSince(const FILETIME& began) const;

    std::atomic<bool> m_dismissErrorDialogs = true;
    std::atomic<bool> m_hostStarting = false;
    FILETIME m_hostStartBegan{};  // Written before m_hostStarting is set.
    HostStartMark m_hostStartMark;
};

}  // namespace zav::ornivex::printer
