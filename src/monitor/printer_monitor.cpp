#include <zavprnlib/print_job_info.h>
#include <zavprnlib/printer_monitor.h>

#include <stdexcept>

#include "core/errors.h"
#include "core/text.h"
#include "monitor/dispatcher_thread.h"
#include "monitor/event_pipe.h"
#include "monitor/exchange_file.h"
#include "monitor/job_monitor.h"
#include "monitor/message_server.h"
#include "system/accounts.h"
#include "system/dynamic_library.h"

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

}  // namespace

struct CPrinterMonitor::Threads {
    Threads(CPrinterMonitor& monitor, const ZAVPRODUCTINFO& productInfo)
        : jobs{productInfo, monitor},
          pipe{MakeEventService(monitor, productInfo)},
          dispatcher{&monitor, productInfo.communicationName} {}

    static PipeService MakeEventService(CPrinterMonitor& monitor, const ZAVPRODUCTINFO& productInfo) {
        return MakePipeService<EventPipeRequest, EventPipeReply>(
            MakePrinterEventPipeName(FieldText(productInfo.communicationName)),
            [&monitor](const EventPipeRequest& request, EventPipeReply& reply, DWORD client) {
                if (!PrintEventOfPipeCode(request.code))
                    throw std::runtime_error{"PrinterMonitor message server error: invalid message code"};
                reply = monitor._OnEvent(nullptr, request.code, request.jobNumber, request.value, client);
            });
    }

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

CPrinterMonitor::~CPrinterMonitor() { End(); }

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

template <class Step>
void CPrinterMonitor::_IfRunning(Step step) {
    const std::scoped_lock lock{m_lock};
    if (m_threads) step(*m_threads);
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

void CPrinterMonitor::End() {
    // Declared first, so that the threads are stopped after the lock is released.
    std::shared_ptr<Threads> threads;
    const std::scoped_lock lock{m_lock};
    threads.swap(m_threads);
}

LRESULT CPrinterMonitor::OnEvent(HWND window, UINT message, WPARAM jobNumber, LPARAM value) {
    return _OnEvent(window, message, jobNumber, value, 0);
}

LRESULT CPrinterMonitor::_OnEvent(HWND window, UINT message, WPARAM jobNumber, LPARAM value, DWORD pipeClient) {
    const std::optional<PrintEvent> event = window ? PrintEventOf(message) : PrintEventOfPipeCode(message);
    const auto job = static_cast<DWORD>(jobNumber);
    if (event == PrintEvent::kEnd) _IfRunning([&](Threads& threads) { threads.jobs.RemoveJob(job); });

    const Settings settings = _GetSettings();
    IPrinterEventListener* listener = settings.listener;
    if (!listener || !event) return kAnswerContinue;
    switch (*event) {
        case PrintEvent::kStart: return AnswerOf(Ask(listener, &IPrinterEventListener::OnPrinterStart, job));
        case PrintEvent::kPageStart:
            return AnswerOf(Ask(listener, &IPrinterEventListener::OnPageStart, job, static_cast<long>(value)));
        case PrintEvent::kEnd:
            return AnswerOf(Ask(listener, &IPrinterEventListener::OnPrinterEnd, job, MapPrinterResult(value)));
        default: return _ProcessInitAndUpdateEvent(window, job, event == PrintEvent::kInit, settings, pipeClient);
    }
}

LRESULT CPrinterMonitor::_ProcessInitAndUpdateEvent(HWND window, DWORD jobNumber, bool isInit, const Settings& settings,
                                                    DWORD pipeClient) {
    const auto record = std::make_unique<_t_BCastOption>();
    std::optional<JobRecordFile> file;
    const auto readRecord = [&] {
        file = ReadJobRecord(jobNumber, *record);
        return file && (!isInit || EnterWatcher(*record, window));
    };
    if (!readRecord()) return kAnswerContinue;
    // Anyone may send an event over the pipe, so then the sender has to be the user's too.
    const bool mayHoldSecrets = file->mayHoldSecrets && (window || IsCurrentUsersProcess(pipeClient));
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
    if (WriteJobRecord(*file, *record) && isInit && answer == kAnswerContinue)
        _IfRunning([&](Threads& threads) { threads.jobs.AddJob(jobNumber, record->spoolerJobId, record->processId); });
    return answer;
}

void CPrinterMonitor::OnJobEnded(DWORD jobNumber, DWORD, DWORD) {
    _IfRunning([&](Threads& threads) {
        if (const HWND window = threads.dispatcher.GetWindow())
            PostMessageW(window, MessageOf(PrintEvent::kEnd), jobNumber, kEndCodeFailure);
    });
}

}  // namespace zav::ornivex::printer
