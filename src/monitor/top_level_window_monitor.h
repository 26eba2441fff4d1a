#pragma once

#include "core/event.h"
#include "core/thread_base.h"
#include "monitor/print_monitor_base.h"

namespace zav::ornivex::printer {

/// Hides the progress windows that a conversion's host shows while it prints, from Start until Stop or its own end.
/// The host is the process that `monitor` follows at the time; other programs' windows are left alone.
class CTopLevelWindowMonitor : public core::CThreadBase {
public:
    explicit CTopLevelWindowMonitor(const CPrintMonitorBase& monitor) : m_monitor{monitor} {}
    ~CTopLevelWindowMonitor() override { Stop(); }

    void Stop();

private:
    DWORD Run() override;

    const CPrintMonitorBase& m_monitor;
    Event m_stop{Event::kManualReset};
};

}  // namespace zav::ornivex::printer
