#include "core/message_pump.h"

#include <algorithm>
#include <optional>

#include "core/stopwatch.h"

namespace zav::ornivex {
namespace {

constexpr DWORD kStepMs = 10;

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
        const DWORD outcome =
            MsgWaitForMultipleObjects(count, objects.begin(), FALSE, std::min(left, kStepMs), QS_ALLINPUT);
        pump.Drain();
        if (outcome != WAIT_TIMEOUT && outcome != WAIT_OBJECT_0 + count) return outcome;
        if (ms == INFINITE) continue;
        // The clock is coarse, so a last step that ran its full length ends the wait whatever the clock says.
        const DWORD elapsed = waiting.Elapsed();
        if (elapsed >= ms || (outcome == WAIT_TIMEOUT && left <= kStepMs)) return WAIT_TIMEOUT;
        left = ms - elapsed;
    }
}

DWORD SleepWithMessagePump(HWND window, DWORD ms) {
    return ms == 0 ? WAIT_TIMEOUT : WaitForAnyWithMessagePump({}, ms, window);
}

}  // namespace zav::ornivex
