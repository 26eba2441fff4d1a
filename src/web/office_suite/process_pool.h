#pragma once

#include <windows.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/critical_section.h"
#include "system/named_objects.h"
#include "web/office_suite/process_table.h"

namespace zav::ornivex::printer {

/// Another account has made one of the pool's named objects, so that the pool is not this user's to use.
class SofficePoolOfOtherUser : public std::runtime_error {
public:
    SofficePoolOfOtherUser() : std::runtime_error{"soffice pool of another user"} {}
};

/// The pool's mutex was not had while the caller was willing to wait: a thread or process of the user holds it, and
/// may have stopped.
class SofficePoolTimeout : public std::runtime_error {
public:
    SofficePoolTimeout() : std::runtime_error{"soffice pool not had in time"} {}
};

/// A running `soffice` and the pipe on which it listens.
struct SofficeProcess {
    DWORD id = 0;
    std::wstring pipeName;
};

/// Keeps `soffice` processes, which are slow to start, for the conversions of all processes that use the library.
///
/// The only lock is a named mutex. When a process exits, its other threads are gone before Terminate runs; a mutex
/// that one of them held is then still to be had, which is true of no lock within the process.
///
/// A process joins the pool at its first Acquire, never while the library is loaded: any process may hold the mutex.
/// A record in use names its user's process, which marks itself with a named object for as long as it lives, so that
/// the next user can take back what a killed one left busy. The pooled processes keep the table open, so that it
/// outlives its last user: should that one be killed, the next to come finds their records and reuses or stops them.
class COpenOfficeProcessPool {
public:
    static COpenOfficeProcessPool& GetProcessPool();

    /// Joins the pool, which is made for the current user alone if this process is its first user. Acquire does it when
    /// needed. Throws SofficePoolOfOtherUser.
    void Initialize();
    /// Leaves the pool, waiting a bounded time for it. Its last user stops the pooled processes.
    void Terminate();

    /// An idle process, or else a new one, for the caller alone. Throws std::runtime_error, SofficePoolOfOtherUser, and
    /// SofficePoolTimeout when `keepWaiting` gives up.
    SofficeProcess Acquire(const KeepWaiting& keepWaiting = {});
    /// Gives back a process that this process acquired; after its eleventh use it is stopped. Any other id is ignored.
    /// When `keepWaiting` gives up, the next call that has the pool gives the process back.
    void Release(DWORD processId, const KeepWaiting& keepWaiting = {});

private:
    // Copies of the shared objects, which the pool's mutex guards.
    struct Objects {
        CNamedMutex mutex;
        CNamedFileMapping mapping;
    };

    void Join(const KeepWaiting& keepWaiting);
    Objects GetObjects();
    // For a thread that holds the pool's mutex.
    void ReleaseDeferred(_t_OpenOfficeProcessTable& table);
    void Leave();

    // Guards the members within the process, never across a wait for the named mutex, which guards the table.
    core::CriticalSection m_lock;
    CNamedMutex m_mutex;
    CNamedFileMapping m_mapping;
    NamedMark m_membership;  // Held by every user, so that the last one knows itself.
    NamedMark m_userMark;    // Tells the other users that this one, whose id its busy records hold, still runs.
    std::vector<_t_OpenOfficeProcessRecord> m_unrecorded;  // In use here, but the table had no room for them.
    std::vector<DWORD> m_deferredReleases;                 // Given back while the pool could not be had.
};

}  // namespace zav::ornivex::printer
