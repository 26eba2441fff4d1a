#pragma once

#include "core/event.h"
#include "core/thread_base.h"

namespace zav::ornivex::core {

/// A thread that sets up a window or a pipe and serves it until WM_QUIT. A derived class calls Stop in its destructor.
class MessageLoopThread : public CThreadBase {
public:
    /// Starts the thread and returns once it serves or has failed to.
    void StartServing() {
        if (Start()) WaitForEventOrEnd(m_serving.Get());
    }

    /// Has the thread leave its loop once it is back there.
    void RequestStop() { PostThreadMessage(WM_QUIT, 0, 0); }
    void Stop() { StopWithin(INFINITE); }
    /// False when the thread still runs after `ms`.
    bool StopWithin(DWORD ms) {
        RequestStop();
        return WaitWithMessagePump(nullptr, ms) == WAIT_OBJECT_0;
    }

protected:
    /// Run calls this when it has set itself up.
    void AnnounceServing() { m_serving.Set(); }

private:
    Event m_serving{Event::kAutoReset};
};

}  // namespace zav::ornivex::core
