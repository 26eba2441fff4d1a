#pragma once

#include <zavprnlib/conversion_info.h>
#include <zavprnlib/job_record.h>
#include <zavprnlib/listeners.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "core/event.h"
#include "core/stopwatch.h"
#include "core/thread_base.h"
#include "core/uid.h"
#include "monitor/exchange_file.h"
#include "monitor/followed_host.h"
#include "system/host_program.h"

namespace zav::ornivex::printer {

/// Follows one conversion's print job.
///
/// Three threads meet here. The converter's starts, stops and awaits the watch. The dispatcher's delivers the print
/// events, from which the monitor picks out its own job. The monitor's own thread, the watch, waits for the job to
/// begin and end, and gives up when the host dies or a time-out runs out.
class CPrintMonitorBase : public core::CThreadBase, public IDispatchEventListener {
public:
    enum class State { kWaitingForInit, kInitialized, kPrinting, kEnded };

    ~CPrintMonitorBase() override { Stop(); }

    /// Starts the watch afresh, with the request's time-outs. `request` must live until the watch has been stopped or
    /// awaited. False when a watch is running.
    bool Start(DWORD hostPid, CConversionInfo* request);
    /// Names the host, whose process is not known yet, and starts the watch.
    bool Watch(const HostProgram& host, const std::wstring& windowTitle, CConversionInfo& request);
    /// Cancels the watch if it is still undecided, and waits for its thread.
    void Stop();
    /// Waits for the watch's thread, dispatching messages.
    void Wait();
    /// Ends the watch with success, for routes that make the PDF without printing.
    void SetCompleted();

    /// Whether the outcome is still open. The thread may run on for a while after it is not.
    bool IsWatching() const { return m_watching; }
    State GetState() const { return m_state; }
    prnConversionResult GetResult() const { return m_result; }
    /// Whether the watch has given up because one of its time-outs ran out.
    bool HasTimedOut() const;
    /// Whether the watch last started has failed, and its thread, with its clean-up, is done.
    bool HasFailed() const { return m_started && !IsRunning() && m_result != prnConversionSuccess; }
    prnPrinterResult GetPrinterResult() const { return m_printerResult; }

    void SetListener(IPrinterEventListener* listener) { m_listener = listener; }
    /// Takes whichever printed job comes first. Start switches this off.
    void SetAcceptAnyJob(bool accept) { m_acceptAnyJob = accept; }
    /// Marks the conversion: a print job with this text in its name is the monitor's own.
    const core::CUID& GetJobUID() const { return m_jobUid; }

    /// Names the host's process, whose jobs are the monitor's own and whose end fails the watch.
    void SetProcessId(DWORD pid);
    DWORD GetProcessId() const { return m_processId; }
    /// Valid until the next SetProcessId or Start.
    HANDLE GetProcessHandle() const;
    /// The title by which a hung host is found while its process is not known.
    void SetWindowTitle(const std::wstring& title);
    /// Leaves the host to the other conversions that follow it, if any: they may end it from now on. The monitor still
    /// knows its process.
    void StopFollowingHost();

    /// The milliseconds since Start.
    DWORD GetElapsedTime() const;
    /// How long the host may still keep the conversion once the watch has ended: the shortest non-zero time-out of the
    /// request, the file time-out counting from Start. INFINITE when the request has none.
    DWORD GetGraceAfterWatch() const;
    DWORD GetInitializationTimeout() const { return m_initializationTimeout; }
    void SetInitializationTimeout(DWORD ms) { m_initializationTimeout = ms; }

    /// Adds files that the job reads besides the request's input. A listener that makes one of them, or the input, the
    /// output fails the job, with an invalid output name, before the printer writes over it; so does one that names a
    /// device.
    void AddOtherInputs(const std::vector<std::wstring>& files);
    LRESULT OnEvent(HWND window, UINT message, WPARAM jobId, LPARAM value) override;

protected:
    DWORD Run() override;

    /// Called by the watch at every step of its two waits. Anything but success ends it with that result.
    virtual prnConversionResult CheckWaitingForInit() { return prnConversionSuccess; }
    virtual prnConversionResult CheckWaitingForEnd() { return prnConversionSuccess; }

    HostProgram GetHost() const;
    std::wstring GetWindowTitle() const;

    /// Whether the host has ended, which fails the watch. Also clears its dialogs.
    virtual bool HasHostEnded();
    /// Stops following the host process `pid`, unless the monitor has turned to another meanwhile. Its end then no
    /// longer fails the watch.
    void ForgetHost(DWORD pid);

private:
    struct Phase;

    void Reset();
    void EnterState(State state);

    prnConversionResult WaitForInit();
    prnConversionResult WaitForEnd();
    prnConversionResult WaitThrough(const Phase& phase);
    void FollowHost(DWORD pid);

    LRESULT OnInit(HWND window, DWORD jobId);
    LRESULT OnUpdate(HWND window, DWORD jobId);
    LRESULT OnEnd(DWORD jobId, LPARAM endCode);
    std::optional<JobRecordFile> ReadOwnRecord(DWORD jobId, HWND window, _t_BCastOption& record) const;
    bool FillFromRequest(_t_BCastOption& record) const;
    void FollowOutputName(const _t_BCastOption& record);
    /// Whether the record's output name leads to one of the job's inputs or to a device. It is then refused.
    bool RefuseOutputName(const _t_BCastOption& record);

    const core::CUID m_jobUid;
    const Event m_wake{Event::kAutoReset};
    std::atomic<IPrinterEventListener*> m_listener = nullptr;

    std::atomic<bool> m_started = false;
    std::atomic<bool> m_watching = false;
    std::atomic<bool> m_stopRequested = false;
    std::atomic<bool> m_acceptAnyJob = false;
    std::atomic<bool> m_printingBegan = false;
    std::atomic<bool> m_endAnnounced = false;
    std::atomic<bool> m_outputNameRefused = false;
    std::atomic<State> m_state = State::kWaitingForInit;
    std::atomic<prnConversionResult> m_result = prnConversionUnknownError;
    std::atomic<prnPrinterResult> m_printerResult = prnPrinterNoInformation;
    std::atomic<DWORD> m_processId = 0;
    std::atomic<DWORD> m_jobId = 0;
    std::atomic<long> m_page = 0;
    std::atomic<DWORD> m_initializationTimeout = 0;
    std::atomic<DWORD> m_requestedInitializationTimeout = 0;  // Routes with a time limit of their own change the other.
    std::atomic<DWORD> m_pageConversionTimeout = 0;
    std::atomic<DWORD> m_fileConversionTimeout = 0;

    mutable std::mutex m_lock;  // Guards what follows. Never held across a wait or a call of the listener.
    CConversionInfo* m_request = nullptr;
    ZAVPRODUCTINFO m_productInfo{};
    HostProgram m_host;
    FollowedHost m_followedHost;  // The process of m_processId, until the monitor leaves it to others.
    std::wstring m_windowTitle;
    std::vector<std::wstring> m_otherInputs;
    UniqueHandle m_process;
    Stopwatch m_sinceStart;
};

}  // namespace zav::ornivex::printer
