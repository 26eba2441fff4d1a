#include "core/message_pump.h"

#include <algorithm>
#include <optional>

#include "core/stopwatch.h"

namespace zav::ornivex {
namespace {

class Pump {
public:
    explicit Pump(HWND window) : m_window{window} {}
    Pump(const Pump&) = delete;
    Pump& operator=(const Pump&) = delete;
    ~Pump() {
        if (m_quitCode) PostQuitMessage(*m_quitCode);
    }

    void Drain() {
        for (MSG message; PeekMessageW(&message, m_window, 0, 0, PM_REMOVE);) {
            if (message.message == WM_QUIT) {
                m_quitCode = static_cast<int>(message.wParam);
            } else {
                TranslateMessage(&message);
                DispatchMessageW(&message);
            }
        }
    }

private:
    HWND m_window;
    std::optional<int> m_quitCode;
};

}  // namespace

void PumpMessages(HWND window) { Pump{window}.Drain(); }

DWORD WaitForAnyWithMessagePump(std::initializer_list<HANDLE> objects, DWORD ms, HWND window) {
    const auto count = static_cast<DWORD>(objects.size());
    const Stopwatch waiting;
    Pump pump{window};
    for (DWORD left = ms;;) {
        // First, because only messages that are new end the wait below.
        pump.Drain();
        const DWORD outcome = MsgWaitForMultipleObjects(count, objects.begin(), FALSE, left, QS_ALLINPUT);
        if (outcome != WAIT_OBJECT_0 + count || left == 0) {
            pump.Drain();
            return outcome == WAIT_OBJECT_0 + count ? WAIT_TIMEOUT : outcome;
        }
        if (ms != INFINITE) left = ms - std::min(ms, waiting.Elapsed());
    }
}

DWORD SleepWithMessagePump(HWND window, DWORD ms) {
    return ms == 0 ? WAIT_TIMEOUT : WaitForAnyWithMessagePump({}, ms, window);
}

}  // namespace zav::ornivex
