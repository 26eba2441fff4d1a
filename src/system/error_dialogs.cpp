#include "system/error_dialogs.h"

#include <vector>

#include "core/text.h"
#include "core/unicode.h"
#include "system/files.h"
#include "system/processes.h"
#include "system/top_level_windows.h"

namespace zav::ornivex::printer {
namespace {

constexpr const wchar_t* kErrorBoxOwner = L"CSRSS.EXE";
constexpr const wchar_t* kErrorReporters[] = {L"DW20.EXE", L"DW.EXE", L"DWWIN.EXE"};

constexpr int kRestartCheckBox = 1071;
constexpr int kDismissButton = 1001;
constexpr LONG kCheckBoxStyles = 0x3;

constexpr DWORD kQuitMs = 1000;
constexpr UINT kAnswerMs = 5000;

std::vector<HWND> GetDialogs() {
    // Every job asks several times, and nearly always there is none.
    if (!FindWindowW(kDialogClass.data(), nullptr)) return {};
    std::vector<HWND> dialogs = GetTopLevelWindows();
    std::erase_if(dialogs, [](HWND window) { return GetWindowClass(window) != kDialogClass; });
    return dialogs;
}

std::vector<HWND> Select(std::vector<HWND> dialogs, DWORD pid, std::wstring_view titlePart) {
    std::erase_if(dialogs, [&, part = ToLower(titlePart)](HWND dialog) {
        return pid == 0 || GetWindowProcessId(dialog) != pid || !Contains(ToLower(GetWindowTitle(dialog)), part);
    });
    return dialogs;
}

// The dialogs belong to other programs, which may hang.
void Send(HWND window, UINT message, WPARAM wParam = 0) {
    SendMessageTimeoutW(window, message, wParam, 0, SMTO_ABORTIFHUNG, kAnswerMs, nullptr);
}

void DismissReport(HWND dialog) {
    const HWND restart = GetDlgItem(dialog, kRestartCheckBox);
    if (restart && (GetWindowLongW(restart, GWL_STYLE) & kCheckBoxStyles)) Send(restart, BM_SETCHECK, BST_UNCHECKED);
    const HWND button = GetDlgItem(dialog, kDismissButton);
    if (button && GetWindowClass(button) == L"Button") Send(button, BM_CLICK);
    Send(dialog, WM_CLOSE);
}

}  // namespace

int CloseSystemErrorBoxes(std::wstring_view text) {
    std::vector<HWND> boxes = GetDialogs();
    if (boxes.empty()) return 0;

    // Every session has an owner of error boxes, and the first in the list is rarely this session's.
    int count = 0;
    for (const DWORD owner : ProcessSnapshot{}.FindProcessIdsByName(kErrorBoxOwner)) {
        for (const HWND box : Select(boxes, owner, text)) {
            Send(box, WM_COMMAND, IDOK);
            ++count;
        }
    }
    return count;
}

int DismissCrashDialogs(const std::wstring& hostPath, DWORD hostPid) {
    const std::vector<HWND> dialogs = GetDialogs();
    if (dialogs.empty() && !IsProcessAlive(hostPid)) return 0;

    const ProcessSnapshot processes;
    int count = 0;
    for (const wchar_t* name : kErrorReporters) {
        const DWORD reporter = processes.FindProcessIdByName(name, 0);
        if (reporter == 0 || (hostPid != 0 && hostPid != processes.GetParentProcessId(reporter))) continue;

        for (const HWND dialog : Select(dialogs, reporter, GetFileVersionString(hostPath, L"FileDescription"))) {
            DismissReport(dialog);
            ++count;
        }
        if (hostPid != 0 && !QuitProcess(hostPid, kQuitMs)) TerminateProcessById(hostPid);
    }
    return count;
}

}  // namespace zav::ornivex::printer
