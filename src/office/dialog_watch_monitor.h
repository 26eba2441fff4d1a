#pragma once

#include "monitor/print_monitor.h"

namespace zav::ornivex::printer {

/// A print monitor that, while its dialog watch is on, closes the host's dialogs that would block an open call.
class DialogWatchMonitor : public CPrintMonitor {
public:
    using DialogTest = bool (*)(HWND window);

    explicit DialogWatchMonitor(DialogTest isUnwanted) : m_isUnwanted{isUnwanted} {}
    ~DialogWatchMonitor() override { Stop(); }

    void EnableDialogWatch(bool on) { m_watchDialogs = on; }
    /// How many times a dialog was told to close since the watch began.
    int GetClosedDialogCount() const { return m_closedDialogs; }

private:
    DWORD Run() override;
    prnConversionResult CheckWaitingForInit() override;

    const DialogTest m_isUnwanted;
    std::atomic<bool> m_watchDialogs = false;
    std::atomic<int> m_closedDialogs = 0;
};

}  // namespace zav::ornivex::printer
