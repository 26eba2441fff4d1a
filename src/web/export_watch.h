#pragma once

#include "framework/pdf_converter.h"

namespace zav::ornivex::printer {

/// The watch over a host that writes the PDF itself. It sees no print job, but it still ends a host that outlasts a
/// time-out. At the end of the scope it counts as completed: a cancelled watch would end the host.
class ExportWatch {
public:
    ExportWatch(CPDFConverter& converter, CConversionInfo& request) : m_monitor{*converter.GetPrintMonitor()} {
        m_monitor.WatchBeforeLaunch(converter.GetHost(), request);
    }
    ExportWatch(const ExportWatch&) = delete;
    ExportWatch& operator=(const ExportWatch&) = delete;
    ~ExportWatch() {
        m_monitor.SetCompleted();
        m_monitor.Stop();
    }

    /// Follows the host that has been launched. No PrintInit will come to end the initialization, so from now on only
    /// the file time-out bounds the export.
    void FollowLaunched(DWORD hostPid) {
        m_monitor.FollowLaunched(hostPid);
        m_monitor.SetInitializationTimeout(0);
    }

private:
    CPrintMonitor& m_monitor;
};

}  // namespace zav::ornivex::printer
