#include "monitor/event_sender.h"

#include <algorithm>
#include <mutex>
#include <utility>

#include "core/critical_section.h"
#include "core/event.h"
#include "core/message_pump.h"
#include "core/module.h"
#include "core/scope_exit.h"
#include "core/stopwatch.h"
#include "core/text.h"
#include "monitor/event_pipe.h"
#include "monitor/exchange_file.h"
#include "system/top_level_windows.h"

namespace zav::ornivex::printer {
namespace {

constexpr DWORD kWindowCheckMs = 50;

// The receivers that have not answered an event in time. They hear of later events without being waited for, until
// the late answer comes. Kept for the process, so that a hung receiver delays only the first conversion that meets it.
class UnansweringReceivers {
public:
    static UnansweringReceivers& Instance() {
        static UnansweringReceivers receivers;
        return receivers;
    }

    bool Contains(HWND window) {
        const std::scoped_lock lock{m_lock};
        // A window that has ended may give its handle to a new one.
        std::erase_if(m_windows, [](HWND kept) { return !IsWindow(kept); });
        return std::ranges::count(m_windows, window) != 0;
    }
    void Add(HWND window) {
        const std::scoped_lock lock{m_lock};
        if (std::ranges::count(m_windows, window) == 0) m_windows.push_back(window);
    }
    void Remove(HWND window) {
        const std::scoped_lock lock{m_lock};
        std::erase(m_windows, window);
    }

private:
    core::CriticalSection m_lock;
    std::vector<HWND> m_windows;
};

// An answer that the calling thread waits for. The callback finds it by its ticket and not by its address, because it
// may come after the wait is over. Waits nest when a dispatched message starts another conversion.
class AwaitedAnswer {
public:
    AwaitedAnswer() : m_outer{std::exchange(s_innermost, this)} {}
    AwaitedAnswer(const AwaitedAnswer&) = delete;
    AwaitedAnswer& operator=(const AwaitedAnswer&) = delete;
    ~AwaitedAnswer() { s_innermost = m_outer; }

    bool Ask(HWND window, UINT message, WPARAM wParam, LPARAM lParam) const {
        return SendMessageCallbackW(window, message, wParam, lParam, Receive, m_ticket);
    }

    std::optional<LRESULT> Wait(DWORD ms) const {
        WaitForAnyWithMessagePump({m_arrived.Get()}, ms);
        return m_answer;
    }

private:
    static void CALLBACK Receive(HWND window, UINT, ULONG_PTR ticket, LRESULT answer) {
        bool awaited = false;
        for (AwaitedAnswer* waiting = s_innermost; waiting; waiting = waiting->m_outer) {
            if (waiting->m_ticket != ticket) continue;
            waiting->m_answer = answer;
            waiting->m_arrived.Set();
            awaited = true;
        }
        // Late, but the receiver is back.
        if (!awaited) UnansweringReceivers::Instance().Remove(window);
    }

    static inline thread_local AwaitedAnswer* s_innermost = nullptr;
    static inline thread_local ULONG_PTR s_lastTicket = 0;

    AwaitedAnswer* m_outer;
    const ULONG_PTR m_ticket = ++s_lastTicket;
    const Event m_arrived{Event::kManualReset};
    std::optional<LRESULT> m_answer;
};

// The answer of a receiver that is waited for.
std::optional<LRESULT> SendToReceiver(const PrintEventBlock& block, HWND window, PrintEvent event, LPARAM value) {
    UnansweringReceivers& unanswering = UnansweringReceivers::Instance();
    // The calling thread's own windows answer at once, however long it has been busy.
    const bool hung = GetWindowThreadProcessId(window, nullptr) != GetCurrentThreadId() && IsHungAppWindow(window);
    if (hung || unanswering.Contains(window)) {
        SendNotifyMessageW(window, MessageOf(event), block.jobNumber, value);
        return std::nullopt;
    }
    const auto answer = SendEvent(window, event, block.jobNumber, value, block.answerTimeoutMs);
    if (!answer && IsWindow(window)) unanswering.Add(window);
    return answer;
}

// To every window that receives print events or, when none gets it, over the pipe. Answers are not looked at.
bool BroadcastToWindows(PrintEventBlock& block, PrintEvent event, LPARAM value) {
    const std::wstring_view name = FieldText(block.productInfo.communicationName);
    bool delivered = false;
    for (const HWND window : GetTopLevelWindows()) {
        if (!name.empty() && GetWindowClass(window) == name && SendToReceiver(block, window, event, value))
            delivered = true;
    }
    return delivered || SendEventOverPipe(name, event, block.jobNumber, value, block.answerTimeoutMs);
}

struct Reception {
    bool delivered = false;
    bool refused = false;
};

Reception SendPrintEvent(PrintEventBlock& block, PrintEvent event, LPARAM value) {
    const _t_BCastOption& record = block.record;
    if (!record.ownerWindow && !record.watcherWindows[0]) return {BroadcastToWindows(block, event, value)};

    Reception reception;
    const auto send = [&](HWND window) {
        const auto answer = SendToReceiver(block, window, event, value);
        reception.delivered |= answer.has_value();
        reception.refused |= answer == kAnswerCancel;
    };
    if (record.ownerWindow) send(record.ownerWindow);
    // Where there are watchers, only they count for the delivery.
    if (record.watcherWindows[0]) reception.delivered = false;
    for (std::size_t slot = 0; slot < std::size(record.watcherWindows) && record.watcherWindows[slot]; ++slot)
        send(record.watcherWindows[slot]);
    return reception;
}

Delivery Announce(PrintEventBlock& block, PrintEvent event) {
    const Reception reception = SendPrintEvent(block, event, 0);
    if (!reception.delivered) return Delivery::kNotDelivered;
    return reception.refused ? Delivery::kRefused : Delivery::kDelivered;
}

}  // namespace

Delivery BroadcastPrintInit(PrintEventBlock& block) {
    block.jobNumber = GetExchangeFilePath(0, block.exchangeFile);
    if (block.jobNumber == 0 || !WriteExchangeFile(block.record, block.exchangeFile)) return Delivery::kNotDelivered;
    const Delivery delivery = Announce(block, PrintEvent::kInit);
    if (delivery == Delivery::kDelivered) ReadExchangeFile(block.record, block.exchangeFile);
    return delivery;
}

Delivery BroadcastPrintStart(PrintEventBlock& block) { return Announce(block, PrintEvent::kStart); }

Delivery BroadcastPrintEnd(PrintEventBlock& block, int code) {
    const ScopeExit forgetJob{[&] {
        block.record.spoolerJobId = 0;
        block.record.ownerWindow = block.record.watcherWindows[0] = nullptr;
        block.jobNumber = 0;
        if (const std::wstring path = std::exchange(block.exchangeFile, {}); !path.empty()) DeleteFileW(path.c_str());
    }};
    return SendPrintEvent(block, PrintEvent::kEnd, code).delivered ? Delivery::kDelivered : Delivery::kNotDelivered;
}

std::optional<LRESULT> SendEvent(HWND window, PrintEvent event, DWORD jobNumber, LPARAM value, DWORD timeoutMs) {
    AwaitedAnswer awaited;
    if (!awaited.Ask(window, MessageOf(event), jobNumber, value)) return std::nullopt;
    std::optional<LRESULT> answer;
    for (const Stopwatch waiting; !answer && IsWindow(window) && !waiting.HasReached(timeoutMs);)
        answer = awaited.Wait(kWindowCheckMs);
    // An answer that is given up on still calls into the library whenever it comes, even from a window that has ended
    // once its thread is done with the message.
    if (!answer) PinLibraryCode();
    // The system answers for a window that has ended.
    return IsWindow(window) ? answer : std::nullopt;
}

}  // namespace zav::ornivex::printer
