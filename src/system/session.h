#pragma once

#include <windows.h>

namespace zav::ornivex::printer {

/// Since Windows Vista, services have this session to themselves, without a user's desktop.
inline constexpr DWORD kServiceSessionId = 0;

bool IsWindowsVistaOrLater();

/// Throws std::runtime_error when the system does not tell.
DWORD GetCurrentSessionId();

/// Whether the process runs in this process's session; false when that cannot be read.
bool RunsInCurrentSession(DWORD pid);

/// Whether a user can see and answer this process's windows: not in the services' session, nor on a window station
/// without a display.
bool HasInteractiveDesktop();

/// The call behind GetCurrentSessionId, RunsInCurrentSession, HasInteractiveDesktop and the session of a pipe's client
/// where the pipe does not tell it. Wine has one session, so a test can put its own in its place.
decltype(&ProcessIdToSessionId)& SessionIdFunction();
/// The call that asks a pipe for its client's session. Wine's gives the caller's own, so a test can put its own in its
/// place.
decltype(&GetNamedPipeClientSessionId)& PipeClientSessionFunction();

}  // namespace zav::ornivex::printer
