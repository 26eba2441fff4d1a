#include "system/top_level_windows.h"

#include "core/errors.h"
#include "core/text.h"

namespace zav::ornivex::printer {
namespace {

constexpr int kMaxTextLength = 512;

BOOL CALLBACK CollectWindow(HWND window, LPARAM windows) {
    return Attempt([&] { reinterpret_cast<std::vector<HWND>*>(windows)->push_back(window); });
}

}  // namespace

std::vector<HWND> GetTopLevelWindows() {
    std::vector<HWND> windows;
    EnumWindows(CollectWindow, reinterpret_cast<LPARAM>(&windows));
    return windows;
}

std::vector<HWND> GetProcessWindows(DWORD pid) {
    if (pid == 0) return {};
    std::vector<HWND> windows = GetTopLevelWindows();
    std::erase_if(windows, [pid](HWND window) { return GetWindowProcessId(window) != pid; });
    return windows;
}

DWORD GetWindowProcessId(HWND window) {
    DWORD pid = 0;
    if (window) GetWindowThreadProcessId(window, &pid);
    return pid;
}

std::wstring GetWindowTitle(HWND window) {
    // Unlike GetWindowTextW this sends no message, so a busy thread of this process cannot block the caller.
    wchar_t title[kMaxTextLength + 1];
    return {title, title + InternalGetWindowText(window, title, kMaxTextLength + 1)};
}

std::wstring GetWindowClass(HWND window) {
    wchar_t name[kMaxTextLength + 1];
    return {name, name + GetClassNameW(window, name, kMaxTextLength + 1)};
}

HWND FindProcessWindow(DWORD pid, std::wstring_view title, bool substring) {
    for (const HWND window : GetProcessWindows(pid)) {
        const std::wstring text = GetWindowTitle(window);
        if (title.empty() || (substring ? Contains(text, title) : text == title)) return window;
    }
    return nullptr;
}

}  // namespace zav::ornivex::printer
