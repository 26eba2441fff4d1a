#include "monitor/top_level_window_monitor.h"

#include <algorithm>

#include "core/text.h"
#include "system/top_level_windows.h"

namespace zav::ornivex::printer {
namespace {

constexpr DWORD kIntervalMs = 100;

bool IsProgressWindow(HWND window) { return IsWindowVisible(window) && Contains(GetWindowTitle(window), L"Printing"); }

}  // namespace

void CTopLevelWindowMonitor::Stop() {
    m_stop.Set();
    WaitWithMessagePump(nullptr, INFINITE);
}

DWORD CTopLevelWindowMonitor::Run() {
    do {
        const std::vector<HWND> windows = GetProcessWindows(m_monitor.GetProcessId());
        const auto progress = std::ranges::find_if(windows, IsProgressWindow);
        // Not ShowWindow, which would wait for a host that hangs.
        if (progress != windows.end()) ShowWindowAsync(*progress, SW_HIDE);
    } while (m_stop && !m_stop.Wait(kIntervalMs));
    return 0;
}

}  // namespace zav::ornivex::printer
