#pragma once

// Announces a job as the printer side would. The routes use AnnouncedJob.
#include <zavprnlib/job_record.h>
#include <zavprnlib/product_info.h>

#include <optional>
#include <vector>

#include "monitor/print_events.h"

namespace zav::ornivex::printer {

/// What the sender keeps of one job.
struct PrintEventBlock {
    DWORD jobNumber = 0;  ///< Of the exchange file; 0 while there is none.
    ZAVPRODUCTINFO productInfo{};
    _t_BCastOption record{};  ///< Its windows, which the receivers fill in at PrintInit, get the later events.
    DWORD answerTimeoutMs = 5 * 60 * 1000;
    /// The windows that failed to answer. They are told of the job's later events, but not waited for again.
    std::vector<HWND> silentWindows;
};

/// The outcome of an announcement. A failure doubles as the job's end code.
enum class Delivery { kDelivered = 0, kNotDelivered = -2, kRefused = -3 };

/// Makes the job's exchange file, which stays until BroadcastPrintEnd whatever the outcome.
Delivery BroadcastPrintInit(PrintEventBlock& block);
Delivery BroadcastPrintStart(PrintEventBlock& block);
/// `code` is 0 for success. Afterwards the block has no exchange file, no number and no receivers.
Delivery BroadcastPrintEnd(PrintEventBlock& block, int code);

/// Sends an event and waits for the answer, dispatching messages. None when the window ends or the time runs out.
std::optional<LRESULT> SendEvent(HWND window, PrintEvent event, DWORD jobNumber, LPARAM value, DWORD timeoutMs);

}  // namespace zav::ornivex::printer
