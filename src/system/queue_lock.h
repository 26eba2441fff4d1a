#pragma once

#include <algorithm>
#include <optional>

#include <zavprnlib/results.h>

#include "system/named_objects.h"

namespace zav::ornivex::printer {

/// A place at the head of a queue that all processes of the user share, kept until this object goes.
class QueueLock {
public:
    /// Waits in the queue `mutexName`, in whole seconds, until more than `timeoutMs` have passed; with 0 without limit.
    /// prnConversionQueueTimeout when the time ran out, and prnConversionHostOfOtherUser when the queue cannot be had
    /// at all: another account has made it, or its name is taken.
    prnConversionResult WaitForMutex(const wchar_t* mutexName, DWORD timeoutMs) {
        constexpr ULONGLONG kStepMs = 1000;
        const ULONGLONG limit = timeoutMs == 0 ? INFINITE : (timeoutMs / kStepMs + 1) * kStepMs;
        const CNamedMutex mutex{mutexName, true, false};
        if (!mutex) return prnConversionHostOfOtherUser;
        const bool held = m_lock.emplace(mutex, static_cast<DWORD>(std::min<ULONGLONG>(limit, INFINITE))).IsHeld();
        return held ? prnConversionSuccess : prnConversionQueueTimeout;
    }

private:
    std::optional<CMutexLock> m_lock;
};

}  // namespace zav::ornivex::printer
