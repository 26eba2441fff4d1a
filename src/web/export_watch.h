#pragma once

#include "framework/pdf_converter.h"

namespace zav::ornivex::printer {

/// The watch over a host that writes the PDF itself. It sees no print job, but it still ends a host that outlasts a
/// time-out. At the end of the scope it counts as completed: a cancelled watch would go looking for a host to end.
class ExportWatch {
public:
    ExportWatch(CPDFConverter& converter, CConversionInfo& request) : m_monitor{*converter.GetPrintMonitor()} {
        m_monitor.Watch(converter.GetHost(), L"", request);
        converter.GetHost().ClearDialogs();
    }
    ExportWatch(const ExportWatch&) = delete;
    ExportWatch& operator=(const ExportWatch&) = delete;
    ~ExportWatch() {
        m_monitor.SetCompleted();
        m_monitor.Stop();
    }

    void Follow(DWORD hostPid) { m_monitor.SetProcessId(hostPid); }

    /// Whether a time-out has run out, for which the watch ends the host.
    bool HasTimedOut() const {
        const prnConversionResult result = m_monitor.GetResult();
        return result == prnConversionInitTimeout || result == prnConversionFileTimeout;
    }

private:
    CPrintMonitor& m_monitor;
};

}  // namespace zav::ornivex::printer
