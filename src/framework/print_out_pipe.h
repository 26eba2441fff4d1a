#pragma once

// The pipe over which the far side of the session road relays a conversion's print events.
#include <zavprnlib/listeners.h>
#include <zavprnlib/print_job_info.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "monitor/pipe_instance.h"

namespace zav::ornivex::printer {

struct PrintOutRequest {
    enum Code : std::uint32_t { kInit, kUpdate, kStart, kPageStart, kEnd };

    Code code;
    std::uint32_t jobId;
    FlatPrintJobInfo info;           ///< With kInit and kUpdate.
    std::int32_t page;               ///< With kPageStart.
    prnPrinterResult printerResult;  ///< With kEnd.
};

struct PrintOutReply {
    prnMonitorResponse response;
    FlatPrintJobInfo info;  ///< As the listener left it; zeros for an event that carries none.
};

static_assert(sizeof(PrintOutRequest) == 89680);
static_assert(offsetof(PrintOutRequest, info) == 8);
static_assert(offsetof(PrintOutRequest, page) == 89672);
static_assert(sizeof(PrintOutReply) == 89668);

/// Hands the relayed events to the job, and tells the calling thread how far the print-out has come.
class PrintOutRelay {
public:
    /// `job` must live until the relay has been stopped.
    explicit PrintOutRelay(IPrinterEventListener& job) : m_job{&job} {}

    /// Unless `secretsMayGo`, a job that the listener gives a secret is refused, and its information goes back as it
    /// came.
    prnMonitorResponse Relay(const PrintOutRequest& request, FlatPrintJobInfo& changedInfo, bool secretsMayGo);
    /// The job hears of no event after this, but for one that it is being told of already.
    void Stop() { m_stopped = true; }

    /// Changes with every event.
    unsigned GetEventCount() const { return m_events; }
    bool HasBegun() const { return m_begun; }
    /// Whether the job has been refused because its secrets may not go to the far side.
    bool HasWithheldSecrets() const { return m_withheldSecrets; }

private:
    IPrinterEventListener* const m_job;
    std::atomic<bool> m_stopped = false;
    std::atomic<unsigned> m_events = 0;
    std::atomic<bool> m_begun = false;
    std::atomic<bool> m_withheldSecrets = false;
};

/// The pipe `pipeName`, which serves only the far side: the first process that connects from an active session, under
/// that session's user or the service's own account. It gets the job's secrets only under that account, or from the
/// only session where a user works.
PipeService MakePrintOutService(std::wstring pipeName, std::shared_ptr<PrintOutRelay> relay);

}  // namespace zav::ornivex::printer
