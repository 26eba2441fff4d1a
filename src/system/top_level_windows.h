#pragma once

#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

namespace zav::ornivex::printer {

/// The class name of dialogs and message boxes.
inline constexpr std::wstring_view kDialogClass = L"#32770";

std::vector<HWND> GetTopLevelWindows();
/// The top-level windows of one process; none for process 0.
std::vector<HWND> GetProcessWindows(DWORD pid);

/// 0 or empty when the window is null or gone.
DWORD GetWindowProcessId(HWND window);
std::wstring GetWindowTitle(HWND window);
std::wstring GetWindowClass(HWND window);

/// The first top-level window of a process whose title equals `title` or, with `substring`, contains it. An empty
/// title matches every window.
HWND FindProcessWindow(DWORD pid, std::wstring_view title, bool substring);

}  // namespace zav::ornivex::printer
