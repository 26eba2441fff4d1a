#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace zav::ornivex::printer {

/// Answers the system's error boxes whose title contains `text`, whatever the case. Returns their number.
int CloseSystemErrorBoxes(std::wstring_view text);

/// Dismisses the error-reporting dialogs about the program at `hostPath`, for the process `hostPid` or, with 0, for
/// any. A host whose crash is being reported is ended. Returns the number of dialogs.
int DismissCrashDialogs(const std::wstring& hostPath, DWORD hostPid);

}  // namespace zav::ornivex::printer
