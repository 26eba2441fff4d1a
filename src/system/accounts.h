#pragma once

// Who runs a process, who owns a file, and who may write to it.
#include <windows.h>

#include <aclapi.h>

#include <optional>
#include <string>
#include <vector>

#include "core/unique_handle.h"

namespace zav::ornivex::printer {

/// Whether the process runs under this process's account; false for a process that is gone or may not be asked.
bool IsCurrentUsersProcess(DWORD pid);
/// The account of the user who works in a session that is active, at the console or from afar; empty for a session that
/// is not active or has no user.
std::wstring GetActiveSessionUserSid(DWORD session);
/// The call behind the session road's test of its far side. Wine knows no session's state, so a test can put its own in
/// its place.
using SessionUserQuery = std::wstring (*)(DWORD session);
SessionUserQuery& ActiveSessionUserFunction();
/// Whether a user works in no session that is active but `session`; false when the sessions cannot be listed.
bool IsOnlyActiveUserSession(DWORD session);
/// The call that lists the machine's sessions, whatever their state, for IsOnlyActiveUserSession. Wine lists none, so a
/// test can put its own in its place.
using SessionListQuery = std::optional<std::vector<DWORD>> (*)();
SessionListQuery& SessionListFunction();

/// Whether a job record may be trusted in a file of this owner and these rights: the file belongs to the system's
/// account, LocalService, NetworkService, the administrators' group or the user (also as its default owner), and no
/// other account may read or change it.
bool IsTrustedRecordSecurity(PSID owner, const ACL* rights, PSID user, PSID defaultOwner);
/// The same for a file, opened with READ_CONTROL, and the user whom the calling thread acts for.
bool IsTrustedFile(HANDLE file);
/// Whether records or working files may be trusted in a folder of this owner and these rights: one of those accounts
/// owns it, and no other may delete from it or change its rights. Others may add files.
bool IsTrustedFolderSecurity(PSID owner, const ACL* rights, PSID user, PSID defaultOwner);
/// The same for an existing folder, which is no reparse point either: whoever may change the link would choose the
/// folder.
bool IsTrustedFolder(const std::wstring& folder);
/// The call with which IsTrustedFile and IsTrustedFolder read security. Wine cannot give a file another owner than its
/// maker, so a test can put its own in its place.
decltype(&GetSecurityInfo)& FileSecurityFunction();

/// The client at the other end of a server's pipe, as the pipe tells it or, where it does not, the client's process.
class PipeClient {
public:
    explicit PipeClient(HANDLE pipe) : m_pipe{pipe} {}

    /// 0 when the system does not tell.
    DWORD GetProcessId() const;
    /// None when the system does not tell.
    std::optional<DWORD> GetSessionId() const;
    /// The account that the client acts for, once it has sent something; empty when the system does not tell.
    std::wstring GetUserSid() const;
    /// The client's process, held open so that no other process can come to have its id; null where it may not be
    /// opened, as a service under an ordinary account may not open another user's.
    UniqueHandle HoldProcess() const;

private:
    HANDLE m_pipe;
};

/// The call behind PipeClient::GetUserSid. Wine lets a server act only for itself, so a test can put its own in its
/// place.
using PipeClientUserQuery = std::wstring (*)(HANDLE pipe);
PipeClientUserQuery& PipeClientUserFunction();
/// The call behind PipeClient::HoldProcess. Wine runs every process under one account and lets each open any other,
/// so a test can put its own in its place.
decltype(&OpenProcess)& ClientProcessOpenFunction();

/// Whether a pipe's client acts for the user or for an account that a printer side runs under: the system's,
/// LocalService or NetworkService. Those are the senders of print events that may be given a job's secrets.
bool IsTrustedEventSender(const PipeClient& client);

}  // namespace zav::ornivex::printer
