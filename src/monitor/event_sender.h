#pragma once

// Announces a job as the printer side would. The routes use AnnouncedJob.
#include <zavprnlib/job_record.h>
#include <zavprnlib/product_info.h>

#include <optional>
#include <string>

#include "monitor/print_events.h"

namespace zav::ornivex::printer {

/// What the sender keeps of one job.
struct PrintEventBlock {
    DWORD jobNumber = 0;  ///< Of the exchange file; 0 while there is none.
    /// The exchange file that BroadcastPrintInit made. Another of the same number may lie in the machine's folder, and
    /// belongs to a job of another account.
    std::wstring exchangeFile;
    ZAVPRODUCTINFO productInfo{};
    _t_BCastOption record{};  ///< Its windows, which the receivers fill in at PrintInit, get the later events.
    /// How long a receiver may take to answer. One that takes longer, and one whose window hangs, is told of later
    /// events, of this job and others, without being waited for, until its late answer comes.
    DWORD answerTimeoutMs = 5 * 60 * 1000;
};

/// The outcome of an announcement. A failure doubles as the job's end code.
enum class Delivery { kDelivered = 0, kNotDelivered = -2, kRefused = -3 };

/// Makes the job's exchange file, which stays until BroadcastPrintEnd whatever the outcome.
Delivery BroadcastPrintInit(PrintEventBlock& block);
Delivery BroadcastPrintStart(PrintEventBlock& block);
/// `code` is 0 for success. Deletes the exchange file that BroadcastPrintInit made, if it is still there. Afterwards
/// the block has no exchange file, no number and no receivers.
Delivery BroadcastPrintEnd(PrintEventBlock& block, int code);

/// Sends an event and waits for the answer, dispatching messages. None when the window ends or the time runs out; the
/// receiver then counts as one that has not answered until its answer comes, whenever that is.
std::optional<LRESULT> SendEvent(HWND window, PrintEvent event, DWORD jobNumber, LPARAM value, DWORD timeoutMs);

}  // namespace zav::ornivex::printer
