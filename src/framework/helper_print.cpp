/*
 * Runs a helper program under the converter's monitor. The steps passed to Run call Launch, which
 * creates the helper suspended, and then ResumeAndWait, which lets it print; result carries the
 * code of the current step throughout.
 */
#include "framework/helper_print.h"

#include "framework/watched_steps.h"

namespace zav::ornivex::printer {

prnConversionResult HelperPrint::Run(CPDFConverter& converter, CConversionInfo& request, const Steps& steps) {
    CPrintMonitor& monitor = *converter.GetPrintMonitor();
    const HostProgram& host = converter.GetHost();
    HelperPrint print{monitor};
    RunSteps(monitor, print.result, [&] {
        monitor.WatchBeforeLaunch(host, request);
        steps(print);
    });

    // Covers steps that ended between Launch and ResumeAndWait, which leave a helper that has
    // never run.
    print.m_helper.DiscardIfSuspended();
    EndWatch(monitor);
    if (print.m_helper) host.StopHostProcess(print.m_helper.Id());
    return print.result;
}

bool HelperPrint::Launch(const CommandLine& commandLine, const LaunchOptions& options) {
    result = prnConversionCannotOpenHost;
    // Suspended, so that the monitor knows the process id before the helper can print.
    if (!m_helper.Launch(commandLine, options)) return false;
    m_monitor.FollowLaunched(m_helper.Id());
    return true;
}

void HelperPrint::ResumeAndWait() {
    result = prnConversionError;
    m_helper.Resume();
    result = AwaitPrintJob(m_monitor);
}

void HelperPrint::AdoptExitCode() {
    const bool hostEnded = result == prnConversionHostTerminated || result == prnConversionHostTerminatedDuringInit ||
                           result == prnConversionHostTerminatedDuringPrint;
    const DWORD exitCode = m_helper.ExitCode().value_or(0);
    // A helper that ended early with exit code 7 turns the result into 7. Exit code 0, or none at
    // all, keeps the monitor's result.
    if (hostEnded && exitCode != 0) result = static_cast<prnConversionResult>(exitCode);
}

// Written in decimal, so the handle 0x1A2B becomes 6699. Window handles have 32 significant bits,
// so the narrowing loses nothing.
std::wstring WindowArgument(HWND window) { return std::to_wstring(HandleToLong(window)); }

}  // namespace zav::ornivex::printer
