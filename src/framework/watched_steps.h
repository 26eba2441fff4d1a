#pragma once

// What the routes that run under a print monitor have in common.
//
// A route keeps one result variable and sets it to the code of each step before that step runs. A step that fails, by
// returning early or by throwing, thereby leaves its own code behind.
#include "core/errors.h"
#include "monitor/print_monitor.h"

namespace zav::ornivex::printer {

/// The result of a route whose step with the code `stepResult` has thrown. If the watch has come to its own end, that
/// is the cause; and a print call that throws has lost its host.
prnConversionResult ResultAfterException(CPrintMonitor& monitor, prnConversionResult stepResult);

/// Runs `steps`, which keep `result`, and settles it when they throw.
template <class Steps>
void RunSteps(CPrintMonitor& monitor, prnConversionResult& result, Steps&& steps) {
    if (!Attempt(steps)) result = ResultAfterException(monitor, result);
}

/// Waits for the watch to end and gives its result.
prnConversionResult AwaitPrintJob(CPrintMonitor& monitor);

/// Stops the watch if it still runs, and lets the thread's last messages through.
void EndWatch(CPrintMonitor& monitor);

}  // namespace zav::ornivex::printer
