#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "system/named_objects.h"

namespace zav::ornivex::printer {

/// A running `soffice` and the pipe on which it listens.
struct SofficeProcess {
    DWORD id = 0;
    std::wstring pipeName;
};

/// Keeps `soffice` processes, which are slow to start, for the conversions of all processes that use the library.
///
/// The only lock is a named mutex. When a process exits, its other threads are gone before Terminate runs; a mutex
/// that one of them held is then still to be had, which is true of no lock within the process.
class COpenOfficeProcessPool {
public:
    static COpenOfficeProcessPool& GetProcessPool();

    /// Joins the pool, which is made if this process is its first user.
    void Initialize();
    /// Leaves the pool. Its last user stops the pooled processes.
    void Terminate();

    /// An idle process, or else a new one, for the caller alone. Throws std::runtime_error.
    SofficeProcess Acquire();
    /// Gives a process back; after its eleventh use it is stopped. An unknown id is ignored.
    void Release(DWORD processId);

private:
    CNamedMutex m_mutex;
    CNamedFileMapping m_mapping;
    std::vector<DWORD> m_unrecorded;  // In use here, but the table had no room for them.
};

}  // namespace zav::ornivex::printer
