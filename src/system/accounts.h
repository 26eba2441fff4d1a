#pragma once

// Who runs a process, who owns a file, and who may write to it.
#include <windows.h>

#include <aclapi.h>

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

/// Whether a job record may be trusted in a file of this owner and these rights: the file belongs to the system's
/// account, LocalService, NetworkService, the administrators' group or the user (also as its default owner), and no
/// other account may change it.
bool IsTrustedRecordSecurity(PSID owner, const ACL* rights, PSID user, PSID defaultOwner);
/// The same for a file, opened with READ_CONTROL, and the user whom the calling thread acts for.
bool IsTrustedFile(HANDLE file);
/// The call with which IsTrustedFile reads a file's security. Wine cannot give a file another owner than its maker, so
/// a test can put its own in its place.
decltype(&GetSecurityInfo)& FileSecurityFunction();

/// The process at the other end of a server's pipe, or 0 when the system does not tell.
DWORD GetPipeClientProcessId(HANDLE pipe);

}  // namespace zav::ornivex::printer
