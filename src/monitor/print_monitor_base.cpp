#include "monitor/print_monitor_base.h"

#include <zavprnlib/print_job_info.h>

#include <algorithm>

#include "core/errors.h"
#include "core/message_pump.h"
#include "core/scope_exit.h"
#include "core/text.h"
#include "monitor/exchange_file.h"
#include "monitor/print_events.h"
#include "system/device_names.h"
#include "system/files.h"
#include "system/processes.h"

namespace zav::ornivex::printer {
namespace {

constexpr DWORD kStepMs = 200;
// A host may exit before the spooler has passed its job on, so its end is not acted on at once.
constexpr int kStepsPerHostCheck = 6;

// Whether no other conversion can claim an unmarked job: its printer is neither a host that a conversion of the user's
// processes follows nor this process, which announces its own jobs.
bool IsNobodysJob(const _t_BCastOption& record) {
    return record.processId != GetCurrentProcessId() && !FollowedHost::IsFollowed(record.processId);
}

}  // namespace

// One of the two waits of the watch.
struct CPrintMonitorBase::Phase {
    State goal;
    prnConversionResult (CPrintMonitorBase::*check)();
    const std::atomic<DWORD>& timeout;  // Counts from the start of the phase, or from the last new page.
    prnConversionResult whenHostEnded;
    prnConversionResult whenTimedOut;
    prnConversionResult whenStopped;
};

bool CPrintMonitorBase::Start(DWORD hostPid, CConversionInfo* request) {
    if (IsRunning()) return false;
    Reset();
    if (!m_wake || !CThreadBase::Start(true)) return false;

    FollowHost(hostPid);
    m_initializationTimeout = m_requestedInitializationTimeout = request->GetInitializationTimeout();
    m_pageConversionTimeout = request->GetPageConversionTimeout();
    m_fileConversionTimeout = request->GetFileConversionTimeout();
    {
        const std::scoped_lock lock{m_lock};
        m_request = request;
        m_productInfo = *request->GetProductInfo();
    }
    m_watching = m_started = true;
    Resume();
    return true;
}

bool CPrintMonitorBase::Watch(const HostProgram& host, const std::wstring& windowTitle, CConversionInfo& request) {
    {
        const std::scoped_lock lock{m_lock};
        m_host = host;
        m_windowTitle = windowTitle;
    }
    return Start(0, &request);
}

void CPrintMonitorBase::Reset() {
    m_started = m_stopRequested = m_acceptAnyJob = m_printingBegan = m_endAnnounced = m_outputNameRefused = false;
    m_state = State::kWaitingForInit;
    m_result = prnConversionUnknownError;
    m_printerResult = prnPrinterNoInformation;
    m_jobId = 0;
    m_page = 0;

    const std::scoped_lock lock{m_lock};
    m_process.Reset();
    m_sinceStart.Restart();
}

void CPrintMonitorBase::Stop() {
    m_stopRequested = true;
    m_wake.Set();
    Wait();
}

void CPrintMonitorBase::Wait() { WaitWithMessagePump(nullptr, INFINITE); }

void CPrintMonitorBase::SetCompleted() {
    m_result = prnConversionSuccess;
    m_printerResult = prnPrinterSuccess;
    EnterState(State::kEnded);
}

bool CPrintMonitorBase::HasTimedOut() const {
    const prnConversionResult result = m_result;
    return result == prnConversionInitTimeout || result == prnConversionPageTimeout ||
           result == prnConversionFileTimeout;
}

void CPrintMonitorBase::EnterState(State state) {
    m_state = state;
    if (state == State::kEnded) m_watching = false;
    m_wake.Set();
}

void CPrintMonitorBase::SetProcessId(DWORD pid) {
    FollowHost(pid);
    if (pid == 0) return;
    const std::scoped_lock lock{m_lock};
    m_process = OpenProcessForWatch(pid);
}

void CPrintMonitorBase::FollowHost(DWORD pid) {
    const std::scoped_lock lock{m_lock};
    m_processId = pid;
    m_followedHost.Follow(pid);
}

void CPrintMonitorBase::StopFollowingHost() {
    const std::scoped_lock lock{m_lock};
    m_followedHost.Follow(0);
}

void CPrintMonitorBase::ForgetHost(DWORD pid) {
    const std::scoped_lock lock{m_lock};
    if (m_processId != pid) return;
    m_processId = 0;
    m_followedHost.Follow(0);
    m_process.Reset();
}

HANDLE CPrintMonitorBase::GetProcessHandle() const {
    const std::scoped_lock lock{m_lock};
    return m_process.Get();
}

void CPrintMonitorBase::AddOtherInputs(const std::vector<std::wstring>& files) {
    const std::scoped_lock lock{m_lock};
    m_otherInputs.insert(m_otherInputs.end(), files.begin(), files.end());
}

void CPrintMonitorBase::SetWindowTitle(const std::wstring& title) {
    const std::scoped_lock lock{m_lock};
    m_windowTitle = title;
}

std::wstring CPrintMonitorBase::GetWindowTitle() const {
    const std::scoped_lock lock{m_lock};
    return m_windowTitle;
}

HostProgram CPrintMonitorBase::GetHost() const {
    const std::scoped_lock lock{m_lock};
    return m_host;
}

DWORD CPrintMonitorBase::GetElapsedTime() const {
    const std::scoped_lock lock{m_lock};
    return m_sinceStart.Elapsed();
}

DWORD CPrintMonitorBase::GetGraceAfterWatch() const {
    DWORD grace = INFINITE;
    for (const DWORD timeout : {m_requestedInitializationTimeout.load(), m_pageConversionTimeout.load()}) {
        if (timeout != 0) grace = std::min(grace, timeout);
    }
    if (const DWORD file = m_fileConversionTimeout; file != 0) {
        const DWORD elapsed = GetElapsedTime();
        grace = std::min(grace, file > elapsed ? file - elapsed : 0);
    }
    return grace;
}

// The watch.

DWORD CPrintMonitorBase::Run() {
    prnConversionResult result = ValueOr(prnConversionUnknownInitError, [this] { return WaitForInit(); });
    if (result == prnConversionSuccess)
        result = ValueOr(prnConversionUnknownPrintError, [this] { return WaitForEnd(); });
    m_result = result;
    m_watching = false;

    const std::scoped_lock lock{m_lock};
    m_request = nullptr;
    return result;
}

prnConversionResult CPrintMonitorBase::WaitForInit() {
    return WaitThrough({State::kInitialized, &CPrintMonitorBase::CheckWaitingForInit, m_initializationTimeout,
                        prnConversionHostTerminatedDuringInit, prnConversionInitTimeout,
                        prnConversionCanceledDuringInit});
}

prnConversionResult CPrintMonitorBase::WaitForEnd() {
    const prnConversionResult result = WaitThrough({State::kEnded, &CPrintMonitorBase::CheckWaitingForEnd,
                                                    m_pageConversionTimeout, prnConversionHostTerminatedDuringPrint,
                                                    prnConversionPageTimeout, prnConversionCanceledDuringPrint});
    if (result != prnConversionSuccess || m_printerResult == prnPrinterSuccess) return result;
    return m_printingBegan ? prnConversionPrintError : prnConversionInitError;
}

prnConversionResult CPrintMonitorBase::WaitThrough(const Phase& phase) {
    Stopwatch withoutProgress;
    long lastPage = 0;
    int steps = 0;

    const auto findFailure = [&] {
        if (const prnConversionResult found = (this->*phase.check)(); found != prnConversionSuccess) return found;
        if (steps >= kStepsPerHostCheck) {
            steps = 0;
            if (HasHostEnded()) return phase.whenHostEnded;
        }
        if (const long page = m_page; std::exchange(lastPage, page) != page) withoutProgress.Restart();
        if (withoutProgress.HasReached(phase.timeout)) return phase.whenTimedOut;
        if (m_fileConversionTimeout != 0 && GetElapsedTime() >= m_fileConversionTimeout)
            return prnConversionFileTimeout;
        return prnConversionSuccess;
    };

    while (m_state < phase.goal) {
        prnConversionResult failure = findFailure();
        // Once the printer has announced the end, only the listener is still at work: the host is free to exit.
        if (m_endAnnounced) failure = prnConversionSuccess;
        if (failure == prnConversionSuccess && m_stopRequested) failure = phase.whenStopped;
        // The awaited event may have come while the failure was being looked for.
        if (failure != prnConversionSuccess && m_state < phase.goal) return failure;
        if (m_state < phase.goal && WaitForAnyWithMessagePump({m_wake.Get()}, kStepMs) != WAIT_OBJECT_0) ++steps;
    }
    return prnConversionSuccess;
}

bool CPrintMonitorBase::HasHostEnded() {
    const DWORD pid = m_processId;
    if (GetHost().ClearDialogs(pid) > 0 && pid != 0 && !IsProcessAlive(pid)) return true;
    const std::scoped_lock lock{m_lock};
    return HasProcessEnded(m_process.Get());
}

// The print events.

LRESULT CPrintMonitorBase::OnEvent(HWND window, UINT message, WPARAM wParam, LPARAM value) {
    const std::optional<PrintEvent> event = PrintEventOf(message);
    const auto jobId = static_cast<DWORD>(wParam);
    if (!m_watching || !event) return kAnswerContinue;

    return ValueOr(kAnswerContinue, [&] {
        if (m_state == State::kWaitingForInit)
            return event == PrintEvent::kInit ? OnInit(window, jobId) : kAnswerContinue;
        if (jobId != m_jobId) return kAnswerContinue;

        IPrinterEventListener* listener = m_listener;
        switch (*event) {
            case PrintEvent::kUpdate: return OnUpdate(window, jobId);
            case PrintEvent::kStart:
                m_printingBegan = true;
                m_state = State::kPrinting;
                return listener ? AnswerOf(listener->OnPrinterStart(jobId)) : kAnswerContinue;
            case PrintEvent::kPageStart:
                m_page = static_cast<long>(value);
                return listener ? AnswerOf(listener->OnPageStart(jobId, m_page)) : kAnswerContinue;
            case PrintEvent::kEnd: return OnEnd(jobId, value);
            default: return kAnswerContinue;
        }
    });
}

LRESULT CPrintMonitorBase::OnInit(HWND window, DWORD jobId) {
    const auto record = std::make_unique<_t_BCastOption>();
    const std::optional<JobRecordFile> file = ReadOwnRecord(jobId, window, *record);
    if (!file || !FillFromRequest(*record)) return kAnswerContinue;
    m_jobId = jobId;
    FollowHost(record->processId);
    EnterState(State::kInitialized);

    LRESULT answer = kAnswerContinue;
    if (IPrinterEventListener* listener = m_listener) {
        const auto asRead = std::make_unique<_t_BCastOption>(*record);
        CPrintJobInfo info{&m_productInfo, record.get()};
        answer = AnswerOf(listener->OnPrinterInit(jobId, &info));
        *record = *info.GetBCastOption();
        // Printed without its passwords, the PDF would not be what the job asked for.
        if (!file->mayHoldSecrets && WithholdSecrets(*record, *asRead) && answer == kAnswerContinue)
            answer = kAnswerCancel;
        // The job's output is never the name refused, which a failed route might delete.
        if (RefuseOutputName(*record)) {
            answer = kAnswerCancel;
        } else {
            FollowOutputName(*record);
        }
    }
    MarkRefusal(*record, answer);
    if (answer == kAnswerContinue) record->ownerWindow = window;
    if (WriteJobRecord(*file, *record) && answer == kAnswerContinue) return answer;
    // The printer tells only the windows in the record of the job's end, and a refuser has not entered its own.
    OnEnd(jobId, kEndCodeCanceled);
    return answer == kAnswerContinue ? kAnswerCancel : answer;
}

LRESULT CPrintMonitorBase::OnUpdate(HWND window, DWORD jobId) {
    const auto record = std::make_unique<_t_BCastOption>();
    const std::optional<JobRecordFile> file = ReadOwnRecord(jobId, window, *record);
    if (!file) return kAnswerContinue;
    FollowOutputName(*record);
    IPrinterEventListener* listener = m_listener;
    if (!listener) return kAnswerContinue;

    const auto asRead = std::make_unique<_t_BCastOption>(*record);
    CPrintJobInfo info{&m_productInfo, record.get()};
    const LRESULT answer = AnswerOf(listener->OnPrinterUpdate(jobId, &info));
    if (answer != kAnswerContinue || !info.IsModified()) return answer;
    *record = *info.GetBCastOption();
    if (!file->mayHoldSecrets && WithholdSecrets(*record, *asRead)) return kAnswerCancel;
    // The printer tells the job's end, for which the refused name stays the reason.
    if (RefuseOutputName(*record)) return kAnswerCancel;
    FollowOutputName(*record);
    return WriteJobRecord(*file, *record) ? kAnswerContinue : kAnswerCancel;
}

LRESULT CPrintMonitorBase::OnEnd(DWORD jobId, LPARAM endCode) {
    m_printerResult = m_outputNameRefused ? prnPrinterInvalidOutputName : MapPrinterResult(endCode);
    m_endAnnounced = true;
    const ScopeExit endWatch{[this] { EnterState(State::kEnded); }};
    IPrinterEventListener* listener = m_listener;
    return listener ? AnswerOf(listener->OnPrinterEnd(jobId, m_printerResult)) : kAnswerContinue;
}

std::optional<JobRecordFile> CPrintMonitorBase::ReadOwnRecord(DWORD jobId, HWND window, _t_BCastOption& record) const {
    return ReadJobRecord(jobId, record, [&](const _t_BCastOption& found, const JobRecordFile&) {
        // Another receiver has taken the job.
        if (!*found.outputFileName || (found.ownerWindow && found.ownerWindow != window)) return false;
        if (Contains(found.documentName, m_jobUid.GetText())) return true;
        // Another conversion's mark makes the job that one's, even when it comes from the host that this one follows:
        // a host that serves several conversions, or one that a killed client left printing.
        if (Contains(found.documentName, core::kJobMarker)) return false;
        // A job that no process prints is another conversion's, which only announces it and makes the PDF itself.
        const DWORD printer = found.processId;
        return printer != 0 && (printer == m_processId || (m_acceptAnyJob && IsNobodysJob(found)));
    });
}

// False when the watch has ended meanwhile, and the request may be gone.
bool CPrintMonitorBase::FillFromRequest(_t_BCastOption& record) const {
    const std::scoped_lock lock{m_lock};
    if (!m_request) return false;
    CopyText(record.outputFileName, TextOrEmpty(m_request->GetOutputFile()));
    CopyText(record.driverHint, TextOrEmpty(m_request->GetDriverHint()));
    record.pageFrom = m_request->GetPageFrom();
    record.pageTo = m_request->GetPageTo();
    return true;
}

bool CPrintMonitorBase::RefuseOutputName(const _t_BCastOption& record) {
    std::vector<std::wstring> inputs;
    {
        const std::scoped_lock lock{m_lock};
        if (!m_request) return false;
        inputs = m_otherInputs;
        inputs.push_back(FileOfInput(std::wstring{TextOrEmpty(m_request->GetInputFile())}));
    }
    const std::wstring output = record.outputFileName;
    // Into a device the printer writes nothing, and reports success.
    if (!IsDeviceName(FileNameOf(output)) &&
        std::ranges::none_of(inputs, [&](const std::wstring& input) { return IsSameFile(output, input); }))
        return false;
    m_outputNameRefused = true;
    return true;
}

void CPrintMonitorBase::FollowOutputName(const _t_BCastOption& record) {
    const std::scoped_lock lock{m_lock};
    if (m_request && TextOrEmpty(m_request->GetOutputFile()) != record.outputFileName)
        m_request->SetOutputFile(record.outputFileName);
}

}  // namespace zav::ornivex::printer
