/*
 * Prints the input through the shell's printto verb or, when that fails, through print with the
 * request's printer set as the default. The watch begins before the launch, and the monitor then
 * follows the launched process until its print job is over. Once the watch has ended, the program
 * is closed if the options ask for it.
 */
#include "framework/generic_converter.h"

#include <zavprnlib/generic_print_job.h>

#include <optional>

#include "framework/input_file.h"
#include "framework/watched_steps.h"
#include "printer/default_printer_scope.h"
#include "system/command_line.h"
#include "system/processes.h"
#include "system/shell.h"

namespace zav::ornivex::printer {

prnConversionResult CGenericConverter::Convert(CConversionInfo* request) {
    prnConversionResult result = prnConversionUnknownError;
    InputFile input{*this, *request};
    UniqueHandle process;

    RunSteps(m_monitor, result, [&] {
        m_host = HostProgram::AssociatedWith(request->GetInputFile());
        m_monitor.WatchBeforeLaunch(m_host, *request);

        // Any process may end up printing. Only the name of a temporary copy tells its job from others.
        m_monitor.SetAcceptAnyJob(!request->GetMakeTempCopyOfInput());
        if (!input.Prepare(result)) return;

        const std::wstring printer = PrinterNameOf(*request);
        // Declared outside the fallback branch so that the changed default printer lasts through
        // the wait for the print job, not just through the launch.
        std::optional<DefaultPrinterScope> defaultPrinter;
        if (ShellExecuteVerb(L"printto", input.Path(), QuoteArgument(printer), process) != prnConversionSuccess) {
            result = prnConversionCannotSetPrinter;
            defaultPrinter.emplace(printer.c_str());
            result = ShellExecuteVerb(L"print", input.Path(), L"", process);
            if (result != prnConversionSuccess) return;
        }

        // Stands until the wait below gives a result of its own.
        result = prnConversionError;
        m_monitor.FollowLaunched(GetProcessIdFromHandle(process.Get()));
        result = IsProcessOfCurrentUser(process.Get()) ? AwaitPrintJob(m_monitor) : prnConversionHostOfOtherUser;
    });

    EndWatch(m_monitor);
    // The handle may be null when no process came back from the shell. The host's own way of
    // stopping is tried first, and termination only follows if the process still runs.
    if (OptionsOrDefaults<_t_GenericOption>(*request).ForceCloseAppOnFinish && process &&
        !HasProcessEnded(process.Get())) {
        m_host.StopHostProcess(GetProcessIdFromHandle(process.Get()));
        if (!HasProcessEnded(process.Get())) TerminateWithExitCode(process.Get());
    }
    return result;
}

}  // namespace zav::ornivex::printer
