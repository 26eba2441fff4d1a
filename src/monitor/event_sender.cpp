#include "monitor/event_sender.h"

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <utility>

#include "core/critical_section.h"
#include "core/event.h"
#include "core/message_pump.h"
#include "core/scope_exit.h"
#include "core/stopwatch.h"
#include "core/text.h"
#include "core/thread_base.h"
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

// The answer to one event, which the asking thread waits for as long as it wants to.
struct Answer {
    const Event arrived{Event::kManualReset};
    // Under the announcer's lock.
    std::optional<LRESULT> value;
    bool sent = false;
    bool givenUp = false;
};

// Sends the events that are waited for, for every thread of the process. An answer goes back to the thread that sent
// the event, whenever it comes: this one runs for as long as answers are due, so that a late one still arrives after
// the thread that asked has ended, and its receiver is waited for again. It holds the library while it runs.
class Announcer {
public:
    // Never destroyed, as its thread may still run when the process exits.
    static Announcer& Instance() {
        static Announcer* const announcer = new Announcer;
        return *announcer;
    }

    std::shared_ptr<Answer> Ask(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        auto answer = std::make_shared<Answer>();
        const std::scoped_lock lock{m_lock};
        m_requests.push_back({window, message, wParam, lParam, answer});
        if (!m_running) m_running = core::RunOnNewThread([this] { Serve(); });
        if (!m_running) {
            m_requests.clear();
            answer->arrived.Set();
        }
        m_work.Set();
        return answer;
    }

    // The answer that has come, if any. Without one, the receiver, if its window is still there, counts as
    // unanswering until its answer comes.
    std::optional<LRESULT> Collect(Answer& answer, HWND window) {
        const std::scoped_lock lock{m_lock};
        if (!answer.value && answer.sent && !answer.givenUp && IsWindow(window)) {
            answer.givenUp = true;
            UnansweringReceivers::Instance().Add(window);
        }
        return answer.value;
    }

private:
    struct Request {
        HWND window;
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
        std::shared_ptr<Answer> answer;
    };
    struct Pending {
        HWND window;
        std::shared_ptr<Answer> answer;
    };

    // While nothing is due, the thread waits this long for more before it ends.
    static constexpr DWORD kIdleMs = 1000;

    void Serve() {
        for (;;) {
            // Answers are taken in while the thread waits.
            WaitForAnyWithMessagePump({m_work.Get()}, kIdleMs);
            for (Request& request : TakeRequests()) Send(request);
            const std::scoped_lock lock{m_lock};
            // The answer of a window that has ended may never come.
            std::erase_if(m_pending, [](const auto& pending) { return !IsWindow(pending.second.window); });
            if (m_requests.empty() && m_pending.empty()) {
                m_running = false;
                return;
            }
        }
    }

    std::vector<Request> TakeRequests() {
        const std::scoped_lock lock{m_lock};
        return std::exchange(m_requests, {});
    }

    void Send(Request& request) {
        const ULONG_PTR ticket = [&] {
            const std::scoped_lock lock{m_lock};
            m_pending.emplace(++m_lastTicket, Pending{request.window, request.answer});
            return m_lastTicket;
        }();
        const bool sent =
            SendMessageCallbackW(request.window, request.message, request.wParam, request.lParam, Receive, ticket);
        const std::scoped_lock lock{m_lock};
        request.answer->sent = sent;
        if (sent) return;
        m_pending.erase(ticket);
        request.answer->arrived.Set();
    }

    static void CALLBACK Receive(HWND, UINT, ULONG_PTR ticket, LRESULT value) { Instance().OnAnswer(ticket, value); }

    void OnAnswer(ULONG_PTR ticket, LRESULT value) {
        const std::scoped_lock lock{m_lock};
        const auto pending = m_pending.find(ticket);
        if (pending == m_pending.end()) return;
        Answer& answer = *pending->second.answer;
        // Late, but the receiver is back.
        if (answer.givenUp) UnansweringReceivers::Instance().Remove(pending->second.window);
        answer.value = value;
        answer.arrived.Set();
        m_pending.erase(pending);
    }

    core::CriticalSection m_lock;
    const Event m_work{Event::kAutoReset};
    std::vector<Request> m_requests;
    std::map<ULONG_PTR, Pending> m_pending;
    ULONG_PTR m_lastTicket = 0;
    bool m_running = false;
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
    return SendEvent(window, event, block.jobNumber, value, block.answerTimeoutMs);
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
    Announcer& announcer = Announcer::Instance();
    const std::shared_ptr<Answer> answer = announcer.Ask(window, MessageOf(event), jobNumber, value);
    // Dispatching, as the receiver may be a window of this thread.
    for (const Stopwatch waiting; IsWindow(window) && !waiting.HasReached(timeoutMs);) {
        if (WaitForAnyWithMessagePump({answer->arrived.Get()}, kWindowCheckMs) == WAIT_OBJECT_0) break;
    }
    const std::optional<LRESULT> given = announcer.Collect(*answer, window);
    // The system answers for a window that has ended.
    return IsWindow(window) ? given : std::nullopt;
}

}  // namespace zav::ornivex::printer
