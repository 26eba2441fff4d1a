#pragma once

#include "office/dialog_watch_monitor.h"
#include "office/password_dialog_words.h"
#include "system/top_level_windows.h"

namespace zav::ornivex::printer {

/// PowerPoint's open call takes no password and asks for one instead. This monitor's dialog watch closes that question.
class CPowerPointPrintMonitor : public DialogWatchMonitor {
public:
    CPowerPointPrintMonitor() : DialogWatchMonitor{IsPasswordDialog} {}

private:
    static bool IsPasswordDialog(HWND window) {
        if (GetWindowClass(window) != kDialogClass) return false;
        return BeginsWithPasswordWord(printer::GetWindowTitle(window));
    }
};

}  // namespace zav::ornivex::printer
