#include "office/office_flow.h"

#include "framework/watched_steps.h"
#include "system/files.h"
#include "system/folder_deletion.h"
#include "system/top_level_windows.h"
#include "system/user_only_objects.h"

namespace zav::ornivex::printer {
namespace {

constexpr int kFirstExportingVersion = 12;
constexpr DWORD kCaptionLockStepMs = 50;

// Held by the conversions of all the user's processes in this session, one application of an image name at a time.
std::wstring CaptionLockName(const std::wstring& image) {
    return UserWideObjectName(L"ZUZ7-3D91A6F2-5C0B-4E87-9A14-B2F6E8C07D35-caption-", image);
}

}  // namespace

OfficeFlow::OfficeFlow(CPrintMonitor& monitor, const HostProgram& host, CConversionInfo& request,
                       OfficeAuto& application)
    : m_monitor{monitor}, m_request{request}, m_application{application}, m_process{host} {}

void OfficeFlow::QueueIn(const wchar_t* mutexName, long timeoutMs) {
    m_queueName = mutexName;
    m_queueTimeout = static_cast<DWORD>(timeoutMs);
}

OfficePageRange OfficeFlow::PageRange() const {
    const auto countedFromOne = [](long page) { return std::clamp(page, -1L, LONG_MAX - 1) + 1; };
    return {countedFromOne(m_request.GetPageFrom()), countedFromOne(m_request.GetPageTo())};
}

void OfficeFlow::LimitWaitTo(long ms) {
    m_monitor.SetInitializationTimeout(ms > 0 ? m_monitor.GetElapsedTime() + static_cast<DWORD>(ms) : 0);
}

bool OfficeFlow::Begin(OfficeAuto::Purpose purpose) {
    m_process.program.ClearDialogs();
    m_monitor.Watch(m_process.program, m_application.Product().windowTitle, m_request);
    if (m_queueName && !WaitInQueue()) return false;

    {
        // Until the monitor follows its host, other conversions' clean-ups spare what begins meanwhile.
        const CPrintMonitor::HostStart starting{m_monitor};
        m_result = prnConversionCannotOpenHost;
        if (!StartApplication()) return false;
        if (purpose == OfficeAuto::Purpose::kExport && m_application.GetVersion() < kFirstExportingVersion)
            return false;
        if (!FindOwnProcess(m_application.GetOwnerTest(purpose))) return false;
    }
    m_watchdog.emplace(m_monitor, m_process.id);

    m_result = prnConversionCannotChangeHostSetting;
    m_application.ApplyApplicationSettings();
    return true;
}

// The watch bounds the wait, so that a holder of the queue that has stopped holds nobody beyond their time-outs.
bool OfficeFlow::WaitInQueue() {
    // No host is this conversion's yet, so a watch that fails meanwhile ends none.
    m_monitor.SetDismissErrorDialogs(false);
    m_result = m_queue.WaitForMutex(m_queueName, m_queueTimeout, [this] { return m_monitor.IsWatching(); });
    if (m_result == prnConversionQueueTimeout && !m_monitor.IsWatching()) m_result = AwaitPrintJob(m_monitor);
    if (m_result != prnConversionSuccess) return false;
    m_monitor.SetDismissErrorDialogs(true);
    return true;
}

bool OfficeFlow::StartApplication() {
    const bool started = m_application.CreateApplication();
    // A watch that ended meanwhile has ended a host that was stuck in its start, and knows why.
    if (!started && !m_monitor.IsWatching()) m_result = AwaitPrintJob(m_monitor);
    return started;
}

bool OfficeFlow::FindOwnProcess(OfficeAuto::OwnerTest test) {
    using enum OfficeAuto::OwnerTest;
    std::wstring caption;
    // One application may serve several conversions, each of which finds its process by the caption that it gives it
    // and then gives back the caption that it found.
    std::optional<CMutexLock> captionLock;
    if (test == kCaption) {
        const CNamedMutex captionMutex{CaptionLockName(m_process.program.name).c_str(), true, false};
        captionLock.emplace(captionMutex, kCaptionLockStepMs, [this] { return m_monitor.IsWatching(); });
        if (captionMutex && !captionLock->IsHeld()) {
            m_result = AwaitPrintJob(m_monitor);
            return false;
        }
        const std::wstring mark = m_monitor.GetJobUID().GetText();
        caption = m_application.GetCaption();
        m_application.SetCaption(mark);
        m_monitor.SetWindowTitle(mark);
        m_process.id = CPDFConverter::FindHostProcessId(m_process.program.name, mark);
    } else if (test == kImageName) {
        m_process.id = CPDFConverter::FindHostProcessId(m_process.program.name, L"");
    } else {
        m_process.id = GetWindowProcessId(m_application.GetMainWindow());
    }
    m_monitor.SetProcessId(m_process.id);

    m_result = prnConversionHostOfOtherUser;
    m_process.owned = m_process.id != 0 &&
                      (test == kWindowOfAnyUser || CPDFConverter::IsProcessOfCurrentUser(m_monitor.GetProcessHandle()));
    // Or the monitor, when it is stopped, would end whichever instance it finds, with all that is open in it.
    if (!m_process.owned) m_monitor.SetDismissErrorDialogs(false);
    // The monitor needs no title from here on, as it knows the process.
    if (m_process.owned && test == kCaption) m_application.SetCaption(caption);
    return m_process.owned;
}

void OfficeFlow::End() {
    EndWatch(m_monitor);
    if (m_application.IsStarted()) Attempt([this] { m_application.Quit(m_process); });
    m_watchdog.reset();
}

OfficePrintFlow::OfficePrintFlow(CPDFConverter& converter, CConversionInfo& request, OfficeAuto& application)
    : OfficeFlow{*converter.GetPrintMonitor(), converter.GetHost(), request, application},
      m_input{converter, request} {}

prnConversionResult OfficePrintFlow::Run(const Steps& steps) {
    RunSteps(m_monitor, m_result, [&] {
        if (Begin(OfficeAuto::Purpose::kPrint)) steps(m_result);
    });
    End();
    return m_result;
}

OfficePageRange OfficePrintFlow::TakePageRange() {
    const OfficePageRange range = PageRange();
    if (!range.IsWholeDocument()) {
        m_request.SetPageFrom(-1);
        m_request.SetPageTo(-1);
    }
    return range;
}

prnConversionResult OfficeExportFlow::Run(const std::wstring& output, const Steps& steps) {
    // An export function is a conversion of its own, also for a client that calls nothing else.
    TakeOverAbandonedJobFolders();
    Attempt([&] {
        if (Begin(OfficeAuto::Purpose::kExport)) steps(m_result);
    });
    if (m_result == prnConversionSuccess && !FileExists(output)) m_result = prnConversionError;
    if (m_result != prnConversionSuccess && m_monitor.HasTimedOut()) m_result = prnConversionFileTimeout;

    m_monitor.SetCompleted();
    End();
    return m_result;
}

}  // namespace zav::ornivex::printer
