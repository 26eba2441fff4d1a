#pragma once

// The pipe over which the far side of the session road relays a conversion's print events.
#include <zavprnlib/listeners.h>
#include <zavprnlib/print_job_info.h>

#include <cstdint>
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

/// Hands the events that arrive at `pipeName` to `job`, which must outlive the service.
PipeService MakePrintOutService(std::wstring pipeName, IPrinterEventListener& job);

}  // namespace zav::ornivex::printer
