#pragma once

#include <windows.h>

namespace zav::ornivex::printer {

/// Since Windows Vista, services have this session to themselves, without a user's desktop.
inline constexpr DWORD kServiceSessionId = 0;

bool IsWindowsVistaOrLater();

/// Throws std::runtime_error when the system does not tell.
DWORD GetCurrentSessionId();

/// The call behind GetCurrentSessionId. Wine has no session 0, so a test can put its own in its place.
decltype(&ProcessIdToSessionId)& SessionIdFunction();

}  // namespace zav::ornivex::printer
