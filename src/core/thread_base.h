#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "core/critical_section.h"
#include "core/unique_handle.h"

namespace zav::ornivex::core {

/// A worker thread that can be run any number of times, one run at a time.
///
/// Run uses the members of the derived class, so that class must end the thread in its own destructor.
class CThreadBase {
public:
    CThreadBase() = default;
    CThreadBase(const CThreadBase&) = delete;
    CThreadBase& operator=(const CThreadBase&) = delete;
    virtual ~CThreadBase();

    /// False when the thread still runs or cannot be created.
    bool Start(bool suspended = false);
    /// The previous suspend count, or 0xFFFFFFFF without a thread.
    DWORD Resume();
    bool IsRunning() const;
    /// Whether the caller runs on this object's thread, which therefore cannot wait for itself.
    bool IsCurrent() const;

    /// WAIT_OBJECT_0 once the thread has ended or if it never started, else WAIT_TIMEOUT or WAIT_FAILED.
    DWORD Wait(DWORD ms) const;
    DWORD WaitWithMessagePump(HWND window, DWORD ms) const;
    /// As WaitWithMessagePump, but also over once `event` is signalled: WAIT_TIMEOUT when neither came within `ms`.
    DWORD WaitForEventOrEnd(HANDLE event, DWORD ms = INFINITE) const;

    /// Posts to the thread. A message posted before the thread has a queue is kept for it.
    bool PostThreadMessage(UINT message, WPARAM wParam, LPARAM lParam);

protected:
    /// The thread's body. An exception that leaves it just ends the thread.
    virtual DWORD Run() = 0;

private:
    static unsigned __stdcall ThreadEntry(void* argument);
    void OpenMessageQueue();
    std::shared_ptr<UniqueHandle> Thread() const;

    mutable CriticalSection m_lock;
    std::shared_ptr<UniqueHandle> m_thread;  // Shared with those who wait, so that they need not hold the lock.
    unsigned m_threadId = 0;
    bool m_hasQueue = false;
    std::vector<MSG> m_earlyMessages;
};

/// Runs `work` on a thread of its own, which holds the module that runs it until it is done. For what a thread cannot
/// wait for itself. Without such a thread `work` is dropped, and neither done nor destroyed: then false.
bool RunOnNewThread(std::function<void()> work);

}  // namespace zav::ornivex::core
