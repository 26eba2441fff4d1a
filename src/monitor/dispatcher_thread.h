#pragma once

#include <zavprnlib/listeners.h>

#include <atomic>
#include <string>

#include "core/message_loop_thread.h"

namespace zav::ornivex::printer {

/// Owns a hidden window of the given class and hands the print events that reach it to a listener.
class CDispatcherThread : public core::MessageLoopThread {
public:
    /// The listener is called on this thread, and must outlive it.
    CDispatcherThread(IDispatchEventListener* listener, const wchar_t* className);
    ~CDispatcherThread() override { Stop(); }

    /// Null unless the window exists.
    HWND GetWindow() const;

private:
    DWORD Run() override;

    IDispatchEventListener* m_listener;
    std::wstring m_className;
    std::atomic<HWND> m_window = nullptr;
};

}  // namespace zav::ornivex::printer
