#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/unique_handle.h"

namespace zav::ornivex::printer {

/// The processes that run at one moment. Taking a snapshot is dear, so several questions should share one.
class ProcessSnapshot {
public:
    ProcessSnapshot();

    /// The processes whose image name matches `name` over its first 15 characters, whatever the case.
    std::vector<DWORD> FindProcessIdsByName(std::wstring_view name) const;
    /// The `index`-th of those, or 0.
    DWORD FindProcessIdByName(std::wstring_view name, int index) const;
    /// How many processes have exactly this image name, whatever the case.
    int CountProcessesByName(std::wstring_view name) const;
    /// 0 and empty for an unknown process.
    DWORD GetParentProcessId(DWORD pid) const;
    std::wstring GetProcessImageName(DWORD pid) const;

private:
    struct Entry {
        DWORD id;
        DWORD parentId;
        std::wstring imageName;
    };

    const Entry* Find(DWORD pid) const;

    std::vector<Entry> m_entries;
};

/// The threads of a process at this moment; none for an unknown process.
std::vector<DWORD> GetProcessThreadIds(DWORD pid);

/// NtQueryInformationProcess, or -1 when the system lacks it.
LONG QueryProcessInformation(HANDLE process, int informationClass, void* buffer, ULONG size, ULONG* returnedSize);
/// 0 for a null handle or a failed query.
DWORD GetProcessIdFromHandle(HANDLE process);

/// Opens a process with as many of the rights to wait for, query and end it as can be had.
UniqueHandle OpenProcessForWatch(DWORD pid);
/// Whether the process has ended; false for a null handle. Without SYNCHRONIZE, one that ended with the code
/// STILL_ACTIVE counts as running.
bool HasProcessEnded(HANDLE process);
bool IsProcessAlive(DWORD pid);
/// When the process began; none when that cannot be read. With its id this names a process for good, as ids are reused.
std::optional<FILETIME> GetProcessStartTime(HANDLE process);
/// The process `pid` while it runs and is the one that began at `started`; null otherwise. The handle may only wait and
/// query, which is all that an elevated process lets an ordinary one do.
UniqueHandle OpenProcessStartedAt(DWORD pid, const FILETIME& started);
/// Whether the process `pid` may still run: false only once it has ended or, given when it began, its id names another
/// process. One that may not be opened counts as running, as an elevated process does for an ordinary one.
bool MayStillRun(DWORD pid, std::optional<FILETIME> started = std::nullopt);
/// The exit code that the process chose; none while it runs and after TerminateWithExitCode.
std::optional<DWORD> GetOwnExitCode(HANDLE process);

/// Terminates a process, leaving STILL_ACTIVE as its exit code, and gives it a moment to let go of its files.
bool TerminateWithExitCode(HANDLE process);
bool TerminateProcessById(DWORD pid);
/// Posts WM_QUIT to the top-level windows of a process. True when it ends within `timeoutMs`.
bool QuitProcess(DWORD pid, DWORD timeoutMs);

/// The account, without its domain, under which a process runs; empty when that cannot be read.
std::wstring GetProcessUserName(HANDLE process);
/// Whether the process runs under this process's account; false when that cannot be read.
bool RunsAsCurrentUser(HANDLE process);

}  // namespace zav::ornivex::printer
