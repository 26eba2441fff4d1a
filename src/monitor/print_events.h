#pragma once

// The events with which the printer side announces a job, and the answers that it takes.
#include <windows.h>

#include <zavprnlib/job_record.h>
#include <zavprnlib/listeners.h>

#include <optional>

#include "core/errors.h"

namespace zav::ornivex::printer {

/// Each is a registered window message whose wParam is the job's number. The lParam of kPageStart is the page, that of
/// kEnd the printer side's end code.
enum class PrintEvent { kInit, kUpdate, kStart, kPageStart, kEnd };

inline constexpr PrintEvent kPrintEvents[] = {PrintEvent::kInit, PrintEvent::kUpdate, PrintEvent::kStart,
                                              PrintEvent::kPageStart, PrintEvent::kEnd};

UINT MessageOf(PrintEvent event);
/// None for any other message.
std::optional<PrintEvent> PrintEventOf(UINT message);

inline constexpr LRESULT kAnswerContinue = 0;
inline constexpr LRESULT kAnswerCancel = 0x30;
inline constexpr LRESULT kAnswerAbort = 0x130;

/// Passes an event to a client's listener, if there is one. Whatever it throws counts as letting the job go on.
template <class Handler, class... Arguments>
prnMonitorResponse Ask(IPrinterEventListener* listener, Handler handler, Arguments... arguments) {
    if (!listener) return prnMonitorContinue;
    return ValueOr(prnMonitorContinue, [&] { return (listener->*handler)(arguments...); });
}

/// A listener's response as the printer side takes it.
LRESULT AnswerOf(prnMonitorResponse response);
/// Notes in a job's record that it is refused, if `answer` is a refusal.
void MarkRefusal(_t_BCastOption& record, LRESULT answer);

inline constexpr int kEndCodeSuccess = 0;
inline constexpr int kEndCodeFailure = -1;   ///< Without a reason.
inline constexpr int kEndCodeCanceled = -3;  ///< A receiver refused the job.

/// The printer result that an end code stands for.
prnPrinterResult MapPrinterResult(LPARAM endCode);

}  // namespace zav::ornivex::printer
