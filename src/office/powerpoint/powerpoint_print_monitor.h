#pragma once

#include <algorithm>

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
        const std::wstring title = printer::GetWindowTitle(window);
        return std::ranges::any_of(PasswordDialogWords, [&](auto word) { return title.starts_with(word); });
    }
};

}  // namespace zav::ornivex::printer
