#include "monitor/dispatcher_thread.h"

#include <imm.h>

#include "core/monitor_window_base.h"
#include "core/text.h"
#include "monitor/print_events.h"

namespace zav::ornivex::printer {
namespace {

class CEventDispatcher : public core::CMonitorWindowBase {
public:
    explicit CEventDispatcher(IDispatchEventListener* listener) : m_listener{listener} {}

    bool Create(const wchar_t* className) {
        return CMonitorWindowBase::Create(GetModuleHandleW(nullptr), className, L"");
    }

private:
    LRESULT WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override {
        if (m_listener && PrintEventOf(message)) return m_listener->OnEvent(window, message, wParam, lParam);
        return CMonitorWindowBase::WindowProc(window, message, wParam, lParam);
    }

    IDispatchEventListener* m_listener;
};

}  // namespace

CDispatcherThread::CDispatcherThread(IDispatchEventListener* listener, const wchar_t* className)
    : m_listener{listener}, m_className{TextOrEmpty(className)} {}

HWND CDispatcherThread::GetWindow() const {
    const HWND window = m_window;
    return IsWindow(window) ? window : nullptr;
}

DWORD CDispatcherThread::Run() {
    // Or the thread's first window would bring an input-method window with it.
    ImmDisableIME(0);
    CEventDispatcher dispatcher{m_listener};
    if (!dispatcher.Create(m_className.c_str())) return MAXDWORD;
    m_window = dispatcher.GetWindow();
    AnnounceServing();

    for (MSG message; GetMessageW(&message, nullptr, 0, 0) > 0;) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    m_window = nullptr;
    return 0;
}

}  // namespace zav::ornivex::printer
