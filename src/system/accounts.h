#pragma once

// Who runs a process, who owns a file, and who may write to it.
#include <windows.h>

#include <string>

namespace zav::ornivex::printer {

/// Empty when the process is gone or may not be asked.
std::wstring GetProcessUserSid(DWORD pid);
/// Whether the process runs under this process's account; false for a process that is gone or may not be asked.
bool IsCurrentUsersProcess(DWORD pid);
/// The session of the user at the machine's console, where the interactive user works; 0xFFFFFFFF for none.
DWORD GetConsoleSessionId();
/// The account of the user who is logged on to a session; empty for none.
std::wstring GetSessionUserSid(DWORD session);

/// Whether the current user owns the file and no other account but the system's and the administrators' may change it.
bool IsPrivateFile(HANDLE file);
bool IsPrivateFile(const std::wstring& path);

/// The process at the other end of a server's pipe, or 0 when the system does not tell.
DWORD GetPipeClientProcessId(HANDLE pipe);

}  // namespace zav::ornivex::printer
