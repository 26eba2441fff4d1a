#include <zavprnlib/print_job_info.h>
#include <zavprnlib/printer_monitor.h>

#include <algorithm>
#include <map>
#include <stdexcept>
#include <vector>

#include "core/critical_section.h"
#include "core/errors.h"
#include "core/event.h"
#include "core/message_pump.h"
#include "core/text.h"
#include "monitor/dispatcher_thread.h"
#include "monitor/event_pipe.h"
#include "monitor/exchange_file.h"
#include "monitor/job_monitor.h"
#include "monitor/message_server.h"
#include "system/accounts.h"
#include "system/dynamic_library.h"
#include "system/processes.h"

namespace zav::ornivex::printer {
namespace {

// Lets programs of lower integrity announce their jobs.
void AllowPrintEventMessages() {
    const auto user = DynamicLibrary::FromSystemFolder(L"user32.dll");
    auto* changeFilter = user.Find<decltype(ChangeWindowMessageFilter)>("ChangeWindowMessageFilter");
    if (!changeFilter) return;
    for (const PrintEvent event : kPrintEvents) changeFilter(MessageOf(event), MSGFLT_ADD);
}

// Asks for the job's later events: at `window` or, without one, over the pipe. False when there is no room.
bool EnterWatcher(_t_BCastOption& record, HWND window) {
    if (!window) {
        record.watchedOverPipe = 1;
        return true;
    }
    for (std::size_t slot = 0; slot < std::size(record.watcherWindows); ++slot) {
        if (record.watcherWindows[slot]) continue;
        record.watcherWindows[slot] = window;
        return true;
    }
    return false;
}

// Whether the record is of a job that is going on, and no leftover of one that ended under the same number: its
// printing process may still run, or the job has taken this monitor's window already.
bool IsLiveJob(const _t_BCastOption& record, HWND window) {
    return MayStillRun(record.processId) || (window && std::ranges::count(record.watcherWindows, window) > 0);
}

// The process that announced each job over the pipe. Any account may speak through the pipe, but only the job's own
// printer side and the trusted accounts may tell of the job once it has begun: a forged end would have the listener
// take a job that still prints for one that ended well.
class PipeAnnouncers {
public:
    bool Admits(PrintEvent event, DWORD jobNumber, DWORD sender) const {
        if (sender == 0) return false;
        const std::scoped_lock lock{m_lock};
        const auto found = m_announcers.find(jobNumber);
        if (event != PrintEvent::kInit) return found != m_announcers.end() && found->second == sender;
        return found == m_announcers.end() || found->second == sender || !MayStillRun(found->second);
    }

    // A job that another process announced first stays that process's while it runs.
    void Note(DWORD jobNumber, DWORD sender) {
        const std::scoped_lock lock{m_lock};
        const auto [found, added] = m_announcers.try_emplace(jobNumber, sender);
        if (!added && found->second != sender && !MayStillRun(found->second)) found->second = sender;
    }

    void Forget(DWORD jobNumber) {
        const std::scoped_lock lock{m_lock};
        m_announcers.erase(jobNumber);
    }

private:
    mutable core::CriticalSection m_lock;
    std::map<DWORD, DWORD> m_announcers;  // Job number to process id.
};

}  // namespace

// The monitor's threads. They reach the monitor only through this object, so that End can cut them off from it at once,
// even on one of them.
struct CPrinterMonitor::Threads : IDispatchEventListener, IJobEventListener {
    Threads(CPrinterMonitor& monitor, const ZAVPRODUCTINFO& productInfo)
        : m_monitor{&monitor},
          jobs{productInfo, *this},
          pipe{MakeEventService(*this, productInfo)},
          dispatcher{this, productInfo.communicationName} {}

    LRESULT OnEvent(HWND window, UINT message, WPARAM jobNumber, LPARAM value) override {
        const Call call{*this};
        return call.monitor ? call.monitor->OnEvent(window, message, jobNumber, value) : kAnswerContinue;
    }

    static PipeService MakeEventService(Threads& threads, const ZAVPRODUCTINFO& productInfo) {
        return MakePipeService<EventPipeRequest, EventPipeReply>(
            MakePrinterEventPipeName(FieldText(productInfo.communicationName)),
            [&threads](const EventPipeRequest& request, EventPipeReply& reply, const PipeClient& client) {
                const std::optional<PrintEvent> event = PrintEventOfPipeCode(request.code);
                if (!event) throw std::runtime_error{"PrinterMonitor message server error: invalid message code"};
                const PipeSender sender{client.GetProcessId(), IsTrustedEventSender(client)};
                const auto job = static_cast<DWORD>(request.jobNumber);
                if (!sender.trusted && !threads.announcers.Admits(*event, job, sender.processId))
                    throw std::runtime_error{"PrinterMonitor message server error: not the job's printer side"};
                const Call call{threads};
                reply = call.monitor ? call.monitor->_OnEvent(nullptr, request.code, job, request.value, &sender)
                                     : kAnswerContinue;
            });
    }

    void OnJobEnded(DWORD jobNumber, DWORD spoolerJobId, DWORD processId) override {
        const Call call{*this};
        if (call.monitor) call.monitor->OnJobEnded(jobNumber, spoolerJobId, processId);
    }

    bool IsCurrent() const { return dispatcher.IsCurrent() || pipe.IsCurrent() || jobs.IsCurrent(); }

    /// No call reaches the monitor after this. With `awaitOthers`, also the calls on the other threads are over.
    void CutOff(bool awaitOthers) {
        {
            const std::scoped_lock lock{m_lock};
            m_monitor = nullptr;
        }
        const DWORD self = GetCurrentThreadId();
        const auto othersCalling = [&] {
            const std::scoped_lock lock{m_lock};
            return std::ranges::count(m_callers, self) != std::ssize(m_callers);
        };
        while (awaitOthers && othersCalling()) WaitForAnyWithMessagePump({m_callEnded.Get()}, INFINITE);
    }

    void RequestStop() {
        dispatcher.RequestStop();
        jobs.RequestStop();
        pipe.RequestStop();
    }

    void Stop() {
        dispatcher.Stop();
        jobs.Stop();
        pipe.Stop();
    }

private:
    // A call into the monitor, if it has not been cut off.
    struct Call {
        explicit Call(Threads& through) : threads{through} {
            const std::scoped_lock lock{threads.m_lock};
            monitor = threads.m_monitor;
            if (monitor) threads.m_callers.push_back(GetCurrentThreadId());
        }
        Call(const Call&) = delete;
        Call& operator=(const Call&) = delete;
        ~Call() {
            if (!monitor) return;
            const std::scoped_lock lock{threads.m_lock};
            threads.m_callers.erase(std::ranges::find(threads.m_callers, GetCurrentThreadId()));
            threads.m_callEnded.Set();
        }

        Threads& threads;
        CPrinterMonitor* monitor;
    };

    core::CriticalSection m_lock;
    CPrinterMonitor* m_monitor;
    std::vector<DWORD> m_callers;  // A thread is listed once for each call that it is in.
    const Event m_callEnded{Event::kAutoReset};

public:
    PipeAnnouncers announcers;
    CJobMonitor jobs;
    PipeDispatcher pipe;
    CDispatcherThread dispatcher;
};

CPrinterMonitor::CPrinterMonitor(const ZAVPRODUCTINFO* productInfo) : m_settings{*NotNull(productInfo)} {
    AllowPrintEventMessages();
}

CPrinterMonitor::CPrinterMonitor(const CPrinterMonitor& other)
    : IDispatchEventListener{other}, IJobEventListener{other}, m_settings{other._GetSettings()} {}

CPrinterMonitor& CPrinterMonitor::operator=(const CPrinterMonitor& other) {
    if (this == &other) return *this;
    End();
    const Settings settings = other._GetSettings();
    const std::scoped_lock lock{m_lock};
    m_settings = settings;
    return *this;
}

CPrinterMonitor::~CPrinterMonitor() { _Stop(true); }

void CPrinterMonitor::SetEventListener(IPrinterEventListener* listener) {
    const std::scoped_lock lock{m_lock};
    m_settings.listener = listener;
}

void CPrinterMonitor::SetBannerMessage(const wchar_t* message) {
    const std::scoped_lock lock{m_lock};
    CopyText(m_settings.bannerMessage, NotNull(message));
}

const wchar_t* CPrinterMonitor::GetBannerMessage() const { return m_settings.bannerMessage; }

void CPrinterMonitor::SetSignatureDigitalIDPassword(const wchar_t* password) {
    const std::scoped_lock lock{m_lock};
    CopyText(m_settings.digitalIdPassword, NotNull(password));
}

CPrinterMonitor::Settings CPrinterMonitor::_GetSettings() const {
    const std::scoped_lock lock{m_lock};
    return m_settings;
}

void CPrinterMonitor::Begin() {
    // Shared, because a message that is dispatched while they start may call End.
    std::shared_ptr<Threads> threads;
    {
        const std::scoped_lock lock{m_lock};
        if (m_threads) return;
        Attempt([&] { threads = std::make_shared<Threads>(*this, m_settings.productInfo); });
        Require(threads && threads->jobs.Start(), prnOutOfMemory);
        m_threads = threads;
    }
    threads->dispatcher.StartServing();
    threads->pipe.StartServing();
}

void CPrinterMonitor::End() { _Stop(false); }

void CPrinterMonitor::_Stop(bool awaitCallsOnOtherThreads) {
    std::shared_ptr<Threads> threads;
    {
        const std::scoped_lock lock{m_lock};
        threads.swap(m_threads);
    }
    if (!threads) return;
    if (!threads->IsCurrent()) {
        threads->CutOff(false);
        threads->Stop();
        return;
    }
    // A thread cannot wait for itself: they all stop once the call that got here is over.
    threads->CutOff(awaitCallsOnOtherThreads);
    threads->RequestStop();
    core::RunOnNewThread([threads] { threads->Stop(); });
}

std::shared_ptr<CPrinterMonitor::Threads> CPrinterMonitor::_GetThreads() const {
    const std::scoped_lock lock{m_lock};
    return m_threads;
}

LRESULT CPrinterMonitor::OnEvent(HWND window, UINT message, WPARAM jobNumber, LPARAM value) {
    return _OnEvent(window, message, jobNumber, value, nullptr);
}

LRESULT CPrinterMonitor::_OnEvent(HWND window, UINT message, WPARAM jobNumber, LPARAM value, const PipeSender* sender) {
    const std::optional<PrintEvent> event = window ? PrintEventOf(message) : PrintEventOfPipeCode(message);
    const auto job = static_cast<DWORD>(jobNumber);
    // Nothing of the monitor is touched once the listener is called: it may have ended or deleted the monitor.
    const std::shared_ptr<Threads> threads = _GetThreads();
    if (event == PrintEvent::kEnd && threads) {
        threads->jobs.RemoveJob(job);
        threads->announcers.Forget(job);
    }

    const Settings settings = _GetSettings();
    IPrinterEventListener* listener = settings.listener;
    if (!listener || !event) return kAnswerContinue;
    switch (*event) {
        case PrintEvent::kStart: return AnswerOf(Ask(listener, &IPrinterEventListener::OnPrinterStart, job));
        case PrintEvent::kPageStart:
            return AnswerOf(Ask(listener, &IPrinterEventListener::OnPageStart, job, static_cast<long>(value)));
        case PrintEvent::kEnd:
            return AnswerOf(Ask(listener, &IPrinterEventListener::OnPrinterEnd, job, MapPrinterResult(value)));
        default:
            return _ProcessInitAndUpdateEvent(window, job, event == PrintEvent::kInit, settings, sender, threads.get());
    }
}

LRESULT CPrinterMonitor::_ProcessInitAndUpdateEvent(HWND window, DWORD jobNumber, bool isInit, const Settings& settings,
                                                    const PipeSender* sender, Threads* threads) {
    const auto record = std::make_unique<_t_BCastOption>();
    std::optional<JobRecordFile> file;
    const auto readRecord = [&] {
        file = ReadJobRecord(jobNumber, *record, [window](const _t_BCastOption& found, const JobRecordFile&) {
            return IsLiveJob(found, window);
        });
        return file && (!isInit || EnterWatcher(*record, window));
    };
    if (!readRecord()) return kAnswerContinue;
    if (isInit && sender && threads) threads->announcers.Note(jobNumber, sender->processId);
    // Anyone may send an event over the pipe, so then the sender has to be the user or a printer side's account.
    const bool mayHoldSecrets = file->mayHoldSecrets && (window || (sender && sender->trusted));
    const auto asRead = std::make_unique<_t_BCastOption>(*record);

    CPrintJobInfo info{&settings.productInfo, record.get()};
    const auto event = isInit ? &IPrinterEventListener::OnPrinterInit : &IPrinterEventListener::OnPrinterUpdate;
    const LRESULT answer = AnswerOf(Ask(settings.listener, event, jobNumber, &info));
    if (mayHoldSecrets) {
        info.SetDigitalIDPassword(settings.digitalIdPassword);
        if (*settings.bannerMessage) info.SetBannerMessage(settings.bannerMessage);
    }

    // A watcher's changes never override a conversion's own job.
    if (!record->ownerWindow) {
        *record = *info.GetBCastOption();
        if (!mayHoldSecrets) WithholdSecrets(*record, *asRead);
    } else if (!readRecord()) {
        return kAnswerContinue;
    }
    MarkRefusal(*record, answer);
    if (WriteJobRecord(*file, *record) && isInit && answer == kAnswerContinue && threads)
        threads->jobs.AddJob(jobNumber, record->spoolerJobId, record->processId);
    return answer;
}

void CPrinterMonitor::OnJobEnded(DWORD jobNumber, DWORD, DWORD) {
    const std::shared_ptr<Threads> threads = _GetThreads();
    if (const HWND window = threads ? threads->dispatcher.GetWindow() : nullptr)
        PostMessageW(window, MessageOf(PrintEvent::kEnd), jobNumber, kEndCodeFailure);
}

}  // namespace zav::ornivex::printer
