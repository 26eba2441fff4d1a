#include "office/dialog_watch_monitor.h"

#include "system/top_level_windows.h"

namespace zav::ornivex::printer {

DWORD DialogWatchMonitor::Run() {
    m_closedDialogs = 0;
    return CPrintMonitor::Run();
}

prnConversionResult DialogWatchMonitor::CheckWaitingForInit() {
    if (!m_watchDialogs) return prnConversionSuccess;
    for (const HWND window : GetProcessWindows(GetProcessId())) {
        if (!m_isUnwanted(window)) continue;
        // Counted first: the converter asks as soon as the closing has failed its call.
        ++m_closedDialogs;
        PostMessageW(window, WM_CLOSE, 0, 0);
    }
    return prnConversionSuccess;
}

}  // namespace zav::ornivex::printer
