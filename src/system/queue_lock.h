#pragma once

#include <algorithm>
#include <optional>

#include "system/named_objects.h"

namespace zav::ornivex::printer {

/// A place at the head of a queue that all processes share, kept until this object goes.
class QueueLock {
public:
    /// Waits in the queue `mutexName`, in whole seconds, until more than `timeoutMs` have passed; with 0 without limit.
    /// False when the time ran out. Where the mutex cannot be had at all there is no queue.
    bool WaitForMutex(const wchar_t* mutexName, DWORD timeoutMs) {
        constexpr ULONGLONG kStepMs = 1000;
        const ULONGLONG limit = timeoutMs == 0 ? INFINITE : (timeoutMs / kStepMs + 1) * kStepMs;
        const CNamedMutex mutex{mutexName, true, false};
        return !mutex || m_lock.emplace(mutex, static_cast<DWORD>(std::min<ULONGLONG>(limit, INFINITE))).IsHeld();
    }

private:
    std::optional<CMutexLock> m_lock;
};

}  // namespace zav::ornivex::printer
