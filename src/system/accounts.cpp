#include "system/accounts.h"

#include <aclapi.h>
#include <sddl.h>
#include <wtsapi32.h>

#include <algorithm>
#include <initializer_list>

#include "core/scope_exit.h"
#include "core/unique_handle.h"
#include "system/processes.h"
#include "system/session.h"
#include "system/user_only_objects.h"

namespace zav::ornivex::printer {
namespace {

// What lets an account change a file's contents or its rights.
constexpr ACCESS_MASK kChangeRights = FILE_WRITE_DATA | FILE_APPEND_DATA | FILE_WRITE_EA | DELETE | WRITE_DAC |
                                      WRITE_OWNER | GENERIC_WRITE | GENERIC_ALL | MAXIMUM_ALLOWED;
// What lets an account read a file's contents; its attributes and its security tell nothing of a record.
constexpr ACCESS_MASK kReadRights = FILE_READ_DATA | GENERIC_READ | GENERIC_ALL | MAXIMUM_ALLOWED;
// What lets an account take a folder's files from it or change its rights. Anyone may add files to the machine's.
constexpr ACCESS_MASK kFolderChangeRights =
    FILE_DELETE_CHILD | DELETE | WRITE_DAC | WRITE_OWNER | GENERIC_ALL | MAXIMUM_ALLOWED;

std::wstring TextOf(PSID sid) {
    Unique<wchar_t*, &LocalFree> text;
    return sid && ConvertSidToStringSidW(sid, text.Put()) ? text.Get() : L"";
}

std::wstring GetTokenUserSid(HANDLE token) {
    struct {
        TOKEN_USER user;
        BYTE sid[SECURITY_MAX_SID_SIZE];
    } owner;
    DWORD size = 0;
    return GetTokenInformation(token, TokenUser, &owner, sizeof owner, &size) ? TextOf(owner.user.User.Sid) : L"";
}

// Empty when the process is gone or may not be asked.
std::wstring GetProcessUserSid(DWORD pid) {
    const UniqueHandle process{pid ? OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid) : nullptr};
    UniqueHandle token;
    return process && OpenProcessToken(process.Get(), TOKEN_QUERY, token.Put()) ? GetTokenUserSid(token.Get()) : L"";
}

std::wstring GetAccountSid(const std::wstring& account) {
    BYTE sid[SECURITY_MAX_SID_SIZE];
    DWORD sidSize = sizeof sid;
    wchar_t domain[MAX_PATH];
    DWORD domainSize = MAX_PATH;
    SID_NAME_USE use;
    return LookupAccountNameW(nullptr, account.c_str(), sid, &sidSize, domain, &domainSize, &use) ? TextOf(sid) : L"";
}

std::wstring QuerySessionText(DWORD session, WTS_INFO_CLASS what) {
    Unique<wchar_t*, &WTSFreeMemory> text;
    DWORD size = 0;
    return WTSQuerySessionInformationW(WTS_CURRENT_SERVER_HANDLE, session, what, text.Put(), &size) && text.Get()
               ? text.Get()
               : L"";
}

// The accounts that a printer side may run under, which can change much more than a job's file anyway.
bool IsPrinterSideAccount(PSID sid) {
    for (const WELL_KNOWN_SID_TYPE type : {WinLocalSystemSid, WinLocalServiceSid, WinNetworkServiceSid}) {
        if (IsWellKnownSid(sid, type)) return true;
    }
    return false;
}

// Those, the administrators whose files Windows gives their group, and the user's own.
bool IsTrustedAccount(PSID sid, PSID user, PSID defaultOwner) {
    return IsPrinterSideAccount(sid) || IsWellKnownSid(sid, WinBuiltinAdministratorsSid) || EqualSid(sid, user) ||
           (defaultOwner && EqualSid(sid, defaultOwner));
}

// Whether a trusted account owns the object and no other may do any of `othersMayNot` to it.
bool IsTrustedSecurity(PSID owner, const ACL* rights, PSID user, PSID defaultOwner, ACCESS_MASK othersMayNot) {
    // Without a list of rights, everyone may do everything.
    if (!owner || !rights || !user || !IsTrustedAccount(owner, user, defaultOwner)) return false;
    for (DWORD index = 0; index < rights->AceCount; ++index) {
        ACE_HEADER* entry = nullptr;
        if (!GetAce(const_cast<ACL*>(rights), index, reinterpret_cast<void**>(&entry))) return false;
        if (entry->AceType == ACCESS_DENIED_ACE_TYPE || (entry->AceFlags & INHERIT_ONLY_ACE)) continue;
        // An entry of any other kind might grant something.
        if (entry->AceType != ACCESS_ALLOWED_ACE_TYPE) return false;
        auto* const allowed = reinterpret_cast<ACCESS_ALLOWED_ACE*>(entry);
        const PSID grantee = &allowed->SidStart;
        // The owner's rights are a trusted account's.
        if ((allowed->Mask & othersMayNot) && !IsWellKnownSid(grantee, WinCreatorOwnerRightsSid) &&
            !IsTrustedAccount(grantee, user, defaultOwner))
            return false;
    }
    return true;
}

bool HasTrustedSecurity(HANDLE object, ACCESS_MASK othersMayNot) {
    PSID owner = nullptr;
    ACL* rights = nullptr;
    Unique<PSECURITY_DESCRIPTOR, &LocalFree> security;
    const TokenIdentity identity = ReadTokenIdentity();
    return FileSecurityFunction()(object, SE_FILE_OBJECT, OWNER_SECURITY_INFORMATION | DACL_SECURITY_INFORMATION,
                                  &owner, nullptr, &rights, nullptr, security.Put()) == ERROR_SUCCESS &&
           IsTrustedSecurity(owner, rights, identity.User(), identity.DefaultOwner(), othersMayNot);
}

}  // namespace

bool IsTrustedRecordSecurity(PSID owner, const ACL* rights, PSID user, PSID defaultOwner) {
    return IsTrustedSecurity(owner, rights, user, defaultOwner, kChangeRights | kReadRights);
}

bool IsTrustedFolderSecurity(PSID owner, const ACL* rights, PSID user, PSID defaultOwner) {
    return IsTrustedSecurity(owner, rights, user, defaultOwner, kFolderChangeRights);
}

bool IsTrustedFile(HANDLE file) { return HasTrustedSecurity(file, kChangeRights | kReadRights); }

bool IsTrustedFolder(const std::wstring& folder) {
    // The link itself, not what it leads to: a link may be turned to another place at any time.
    const UniqueHandle handle{CreateFileW(
        folder.c_str(), READ_CONTROL | FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
        nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr)};
    FILE_BASIC_INFO basic{};
    if (!handle || !GetFileInformationByHandleEx(handle.Get(), FileBasicInfo, &basic, sizeof basic)) return false;
    // Wine tells of a link only by its path.
    const DWORD attributes = basic.FileAttributes | GetFileAttributesW(folder.c_str());
    return (attributes & FILE_ATTRIBUTE_DIRECTORY) && !(attributes & FILE_ATTRIBUTE_REPARSE_POINT) &&
           HasTrustedSecurity(handle.Get(), kFolderChangeRights);
}

decltype(&GetSecurityInfo)& FileSecurityFunction() {
    static decltype(&GetSecurityInfo) function = &GetSecurityInfo;
    return function;
}

bool IsCurrentUsersProcess(DWORD pid) {
    const UniqueHandle process{pid ? OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid) : nullptr};
    return RunsAsCurrentUser(process.Get());
}

std::wstring GetActiveSessionUserSid(DWORD session) {
    Unique<wchar_t*, &WTSFreeMemory> state;
    DWORD size = 0;
    if (!WTSQuerySessionInformationW(WTS_CURRENT_SERVER_HANDLE, session, WTSConnectState, state.Put(), &size) ||
        size < sizeof(WTS_CONNECTSTATE_CLASS) ||
        *reinterpret_cast<const WTS_CONNECTSTATE_CLASS*>(state.Get()) != WTSActive)
        return L"";
    // Only a service of the system's own account may take the user's token; others go by the user's name.
    if (UniqueHandle token; WTSQueryUserToken(session, token.Put())) return GetTokenUserSid(token.Get());
    const std::wstring user = QuerySessionText(session, WTSUserName);
    if (user.empty()) return L"";
    const std::wstring domain = QuerySessionText(session, WTSDomainName);
    return GetAccountSid(domain.empty() ? user : domain + L'\\' + user);
}

SessionUserQuery& ActiveSessionUserFunction() {
    static SessionUserQuery function = &GetActiveSessionUserSid;
    return function;
}

bool IsOnlyActiveUserSession(DWORD session) {
    const std::optional<std::vector<DWORD>> sessions = SessionListFunction()();
    return sessions && std::ranges::none_of(*sessions, [session](DWORD other) {
               return other != session && !ActiveSessionUserFunction()(other).empty();
           });
}

SessionListQuery& SessionListFunction() {
    static SessionListQuery function = []() -> std::optional<std::vector<DWORD>> {
        Unique<WTS_SESSION_INFOW*, &WTSFreeMemory> list;
        DWORD count = 0;
        if (!WTSEnumerateSessionsW(WTS_CURRENT_SERVER_HANDLE, 0, 1, list.Put(), &count)) return std::nullopt;
        std::vector<DWORD> sessions;
        for (DWORD index = 0; index < count; ++index) sessions.push_back(list.Get()[index].SessionId);
        return sessions;
    };
    return function;
}

DWORD PipeClient::GetProcessId() const {
    ULONG pid = 0;
    return GetNamedPipeClientProcessId(m_pipe, &pid) ? pid : 0;
}

std::optional<DWORD> PipeClient::GetSessionId() const {
    if (ULONG session = 0; PipeClientSessionFunction()(m_pipe, &session)) return session;
    const DWORD pid = GetProcessId();
    if (DWORD session = 0; pid != 0 && SessionIdFunction()(pid, &session)) return session;
    return std::nullopt;
}

std::wstring PipeClient::GetUserSid() const { return PipeClientUserFunction()(m_pipe); }

UniqueHandle PipeClient::HoldProcess() const {
    const DWORD pid = GetProcessId();
    return UniqueHandle{pid ? ClientProcessOpenFunction()(SYNCHRONIZE, FALSE, pid) : nullptr};
}

decltype(&OpenProcess)& ClientProcessOpenFunction() {
    static decltype(&OpenProcess) function = &OpenProcess;
    return function;
}

PipeClientUserQuery& PipeClientUserFunction() {
    // A service under an ordinary account may not open the process of another user, but may always identify the
    // client.
    static PipeClientUserQuery function = [](HANDLE pipe) -> std::wstring {
        if (ImpersonateNamedPipeClient(pipe)) {
            const ScopeExit revert{[] { RevertToSelf(); }};
            // As the server itself: a token of identification lets its holder open nothing.
            if (UniqueHandle token; OpenThreadToken(GetCurrentThread(), TOKEN_QUERY, TRUE, token.Put()))
                return GetTokenUserSid(token.Get());
        }
        return GetProcessUserSid(PipeClient{pipe}.GetProcessId());
    };
    return function;
}

bool IsTrustedEventSender(const PipeClient& client) {
    const std::wstring account = client.GetUserSid();
    Unique<PSID, &LocalFree> sid;
    if (account.empty() || !ConvertStringSidToSidW(account.c_str(), sid.Put())) return false;
    return IsPrinterSideAccount(sid.Get()) || account == CurrentUserSidText();
}

}  // namespace zav::ornivex::printer
