#pragma once

#include <optional>

#include <zavprnlib/results.h>

#include "system/named_objects.h"

namespace zav::ornivex::printer {

/// A place at the head of a queue that all processes of the user share, kept until this object goes.
class QueueLock {
public:
    /// Waits in the queue `mutexName`, in whole seconds, until more than `timeoutMs` have passed (with 0 without limit)
    /// or `keepWaiting` gives up. prnConversionQueueTimeout when either ran out, and prnConversionHostOfOtherUser when
    /// the queue cannot be had at all: another account has made it, or its name is taken.
    prnConversionResult WaitForMutex(const wchar_t* mutexName, DWORD timeoutMs, const KeepWaiting& keepWaiting) {
        constexpr DWORD kStepMs = 1000;
        const CNamedMutex mutex{mutexName, true, false};
        if (!mutex) return prnConversionHostOfOtherUser;
        unsigned long long waited = 0;
        const bool held = m_lock
                              .emplace(mutex, kStepMs,
                                       [&] {
                                           waited += kStepMs;
                                           return (timeoutMs == 0 || waited <= timeoutMs) && keepWaiting();
                                       })
                              .IsHeld();
        return held ? prnConversionSuccess : prnConversionQueueTimeout;
    }

private:
    std::optional<CMutexLock> m_lock;
};

}  // namespace zav::ornivex::printer
