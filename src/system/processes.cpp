#include "system/processes.h"

#include <tlhelp32.h>
#include <winternl.h>

#include <algorithm>
#include <span>

#include "core/unicode.h"
#include "system/dynamic_library.h"
#include "system/top_level_windows.h"

namespace zav::ornivex::printer {
namespace {

constexpr std::size_t kSignificantNameLength = 15;
constexpr DWORD kTerminationMs = 5000;

constexpr DWORD kWatchRights[] = {
    SYNCHRONIZE | PROCESS_QUERY_INFORMATION | PROCESS_TERMINATE,
    SYNCHRONIZE | PROCESS_QUERY_INFORMATION,
    SYNCHRONIZE,
    0,
};

// All that an ordinary process may have on an elevated one of its user, and all that its times and end need. Without
// SYNCHRONIZE its end shows only in an exit code other than STILL_ACTIVE.
constexpr DWORD kQueryRights[] = {
    SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION,
    PROCESS_QUERY_LIMITED_INFORMATION,
};

UniqueHandle OpenProcessWithFirst(std::span<const DWORD> rightsInTurn, DWORD pid) {
    if (pid == 0) return {};
    for (const DWORD rights : rightsInTurn) {
        if (UniqueHandle process{OpenProcess(rights, FALSE, pid)}) return process;
    }
    return {};
}

}  // namespace

ProcessSnapshot::ProcessSnapshot() {
    const UniqueHandle snapshot{CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0)};
    PROCESSENTRY32W entry{sizeof entry};
    for (bool more = snapshot && Process32FirstW(snapshot.Get(), &entry); more;
         more = Process32NextW(snapshot.Get(), &entry)) {
        m_entries.push_back({entry.th32ProcessID, entry.th32ParentProcessID, entry.szExeFile});
    }
}

std::vector<DWORD> ProcessSnapshot::FindProcessIdsByName(std::wstring_view name) const {
    const auto significant = [](std::wstring_view text) { return text.substr(0, kSignificantNameLength); };
    std::vector<DWORD> ids;
    for (const Entry& entry : m_entries) {
        if (!name.empty() && EqualsIgnoringCase(significant(entry.imageName), significant(name)))
            ids.push_back(entry.id);
    }
    return ids;
}

DWORD ProcessSnapshot::FindProcessIdByName(std::wstring_view name, int index) const {
    const std::vector<DWORD> ids = FindProcessIdsByName(name);
    return index >= 0 && index < std::ssize(ids) ? ids[index] : 0;
}

int ProcessSnapshot::CountProcessesByName(std::wstring_view name) const {
    const auto isNamed = [name](const Entry& entry) { return EqualsIgnoringCase(entry.imageName, name); };
    return name.empty() ? 0 : static_cast<int>(std::ranges::count_if(m_entries, isNamed));
}

DWORD ProcessSnapshot::GetParentProcessId(DWORD pid) const {
    const Entry* entry = Find(pid);
    return entry ? entry->parentId : 0;
}

std::wstring ProcessSnapshot::GetProcessImageName(DWORD pid) const {
    const Entry* entry = Find(pid);
    return entry ? entry->imageName : L"";
}

const ProcessSnapshot::Entry* ProcessSnapshot::Find(DWORD pid) const {
    const auto entry = std::ranges::find(m_entries, pid, &Entry::id);
    return pid != 0 && entry != m_entries.end() ? &*entry : nullptr;
}

std::vector<DWORD> GetProcessThreadIds(DWORD pid) {
    std::vector<DWORD> threads;
    const UniqueHandle snapshot{CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0)};
    THREADENTRY32 entry{sizeof entry};
    for (bool more = snapshot && Thread32First(snapshot.Get(), &entry); more;
         more = Thread32Next(snapshot.Get(), &entry)) {
        if (pid != 0 && entry.th32OwnerProcessID == pid) threads.push_back(entry.th32ThreadID);
    }
    return threads;
}

LONG QueryProcessInformation(HANDLE process, int informationClass, void* buffer, ULONG size, ULONG* returnedSize) {
    const auto ntdll = DynamicLibrary::FromSystemFolder(L"Ntdll.dll");
    const auto query = ntdll.Find<decltype(NtQueryInformationProcess)>("NtQueryInformationProcess");
    return query ? query(process, static_cast<PROCESSINFOCLASS>(informationClass), buffer, size, returnedSize) : -1;
}

DWORD GetProcessIdFromHandle(HANDLE process) {
    PROCESS_BASIC_INFORMATION basics{};
    if (!process || QueryProcessInformation(process, ProcessBasicInformation, &basics, sizeof basics, nullptr) != 0)
        return 0;
    return static_cast<DWORD>(basics.UniqueProcessId);
}

UniqueHandle OpenProcessForWatch(DWORD pid) { return OpenProcessWithFirst(kWatchRights, pid); }

bool HasProcessEnded(HANDLE process) {
    if (!process) return false;
    // The library ends its hosts with the code STILL_ACTIVE, which a process may also choose: only a wait tells.
    if (const DWORD waited = WaitForSingleObject(process, 0); waited != WAIT_FAILED) return waited == WAIT_OBJECT_0;
    return GetOwnExitCode(process).has_value();
}

bool IsProcessAlive(DWORD pid) {
    // A process that has ended can still be opened for as long as anyone holds a handle to it.
    const UniqueHandle process = OpenProcessForWatch(pid);
    return process && !HasProcessEnded(process.Get());
}

std::optional<FILETIME> GetProcessStartTime(HANDLE process) {
    FILETIME started, exited, kernel, user;
    if (!GetProcessTimes(process, &started, &exited, &kernel, &user)) return std::nullopt;
    return started;
}

UniqueHandle OpenProcessStartedAt(DWORD pid, const FILETIME& started) {
    UniqueHandle process = OpenProcessWithFirst(kQueryRights, pid);
    if (!process || HasProcessEnded(process.Get())) return {};
    const std::optional<FILETIME> began = GetProcessStartTime(process.Get());
    if (!began || CompareFileTime(&*began, &started) != 0) return {};
    return process;
}

bool MayStillRun(DWORD pid, std::optional<FILETIME> started) {
    if (pid == 0) return false;
    const UniqueHandle process = OpenProcessWithFirst(kQueryRights, pid);
    // The system calls the id of a process that is gone an invalid parameter; any other refusal comes from one that
    // runs.
    if (!process) return GetLastError() != ERROR_INVALID_PARAMETER;
    if (HasProcessEnded(process.Get())) return false;
    const std::optional<FILETIME> began = started ? GetProcessStartTime(process.Get()) : std::nullopt;
    return !began || CompareFileTime(&*began, &*started) == 0;
}

std::optional<DWORD> GetOwnExitCode(HANDLE process) {
    DWORD code = STILL_ACTIVE;
    if (!process || !GetExitCodeProcess(process, &code) || code == STILL_ACTIVE) return std::nullopt;
    return code;
}

bool TerminateWithExitCode(HANDLE process) {
    DWORD code = 0;
    if (!GetExitCodeProcess(process, &code) || !TerminateProcess(process, code)) return false;
    WaitForSingleObject(process, kTerminationMs);
    return true;
}

bool TerminateProcessById(DWORD pid) {
    const UniqueHandle process = OpenProcessForWatch(pid);
    return process && TerminateWithExitCode(process.Get());
}

bool QuitProcess(DWORD pid, DWORD timeoutMs) {
    const UniqueHandle process = OpenProcessForWatch(pid);
    if (!process) return false;
    for (const HWND window : GetProcessWindows(pid)) PostMessageW(window, WM_QUIT, 0, 0);
    return WaitForSingleObject(process.Get(), timeoutMs) == WAIT_OBJECT_0;
}

namespace {

struct TokenOwner {
    TOKEN_USER user;
    BYTE sid[SECURITY_MAX_SID_SIZE];
};

bool ReadTokenOwner(HANDLE process, TokenOwner& owner) {
    UniqueHandle token;
    DWORD size = 0;
    return OpenProcessToken(process, TOKEN_QUERY, token.Put()) &&
           GetTokenInformation(token.Get(), TokenUser, &owner, sizeof owner, &size);
}

}  // namespace

std::wstring GetProcessUserName(HANDLE process) {
    TokenOwner owner;
    if (!ReadTokenOwner(process, owner)) return {};

    wchar_t name[MAX_PATH], domain[MAX_PATH];
    DWORD nameSize = MAX_PATH, domainSize = MAX_PATH;
    SID_NAME_USE use;
    return LookupAccountSidW(nullptr, owner.user.User.Sid, name, &nameSize, domain, &domainSize, &use) ? name : L"";
}

bool RunsAsCurrentUser(HANDLE process) {
    TokenOwner owner, own;
    return process && ReadTokenOwner(process, owner) && ReadTokenOwner(GetCurrentProcess(), own) &&
           EqualSid(owner.user.User.Sid, own.user.User.Sid);
}

}  // namespace zav::ornivex::printer
