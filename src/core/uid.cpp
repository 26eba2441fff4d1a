#include "core/uid.h"

#include <windows.h>

#include <mmsystem.h>

#include <atomic>

namespace zav::ornivex::core {
namespace {

std::atomic<DWORD> g_lastTime;

DWORD DrawUnusedTime() {
    for (;;) {
        // Read in this order, so that the time is never older than the one it replaces.
        DWORD last = g_lastTime;
        const DWORD now = timeGetTime();
        if (now != last && g_lastTime.compare_exchange_strong(last, now)) return now;
        SwitchToThread();
    }
}

void AppendBytesAsHex(std::wstring& text, DWORD value) {
    constexpr std::wstring_view kDigits = L"0123456789ABCDEF";
    for (std::size_t byte = 0; byte < sizeof value; ++byte, value >>= 8) {
        text += kDigits[(value >> 4) & 0xF];
        text += kDigits[value & 0xF];
    }
}

}  // namespace

CUID::CUID() {
    AppendBytesAsHex(m_text, GetCurrentThreadId());
    AppendBytesAsHex(m_text, DrawUnusedTime());
}

}  // namespace zav::ornivex::core
