#pragma once

#include "monitor/print_monitor.h"

namespace zav::ornivex::printer {

/// Follows a program that the shell has started to print. Launchers and single-instance programs hand the print on to
/// another process and exit with success before the job begins; the watch then waits on, within its time-outs, for
/// whichever process prints it.
class HandOffPrintMonitor : public CPrintMonitor {
protected:
    bool HasHostEnded() override;
};

}  // namespace zav::ornivex::printer
