/*
 * Forgets a launched process that exits with code 0 during kWaitingForInit, before the base class
 * checks for an ended host.
 */
#include "framework/hand_off_print_monitor.h"

#include "system/processes.h"

namespace zav::ornivex::printer {

bool HandOffPrintMonitor::HasHostEnded() {
    const DWORD launched = GetProcessId();
    if (GetState() == State::kWaitingForInit && GetOwnExitCode(GetProcessHandle()) == DWORD{0}) ForgetHost(launched);
    return CPrintMonitor::HasHostEnded();
}

}  // namespace zav::ornivex::printer
