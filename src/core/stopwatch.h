#pragma once

#include <windows.h>

namespace zav::ornivex {

/// A time-out of the API, where 0 means no limit, as the wait functions take it.
constexpr DWORD WaitLimit(DWORD timeout) { return timeout == 0 ? INFINITE : timeout; }

/// The milliseconds since a moment.
class Stopwatch {
public:
    void Restart() { m_start = GetTickCount64(); }
    DWORD Elapsed() const { return static_cast<DWORD>(GetTickCount64() - m_start); }

    /// Whether a time-out of the API, where 0 means no limit, has run out.
    bool HasReached(DWORD timeout) const { return timeout != 0 && Elapsed() >= timeout; }

private:
    ULONGLONG m_start = GetTickCount64();
};

}  // namespace zav::ornivex
