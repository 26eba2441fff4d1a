#pragma once

#include <windows.h>

namespace zav::ornivex::core {

/// A recursive lock for std::scoped_lock and the like.
///
/// In place of std::recursive_mutex, which under this runtime keeps the event of a contended lock for ever, since its
/// destructor does nothing.
class CriticalSection {
public:
    CriticalSection() { InitializeCriticalSection(&m_section); }
    CriticalSection(const CriticalSection&) = delete;
    CriticalSection& operator=(const CriticalSection&) = delete;
    ~CriticalSection() { DeleteCriticalSection(&m_section); }

    void lock() { EnterCriticalSection(&m_section); }
    bool try_lock() { return TryEnterCriticalSection(&m_section); }
    void unlock() { LeaveCriticalSection(&m_section); }

private:
    CRITICAL_SECTION m_section;
};

}  // namespace zav::ornivex::core
