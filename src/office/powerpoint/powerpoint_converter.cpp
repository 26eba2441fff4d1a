// PowerPoint's print and export steps.
#include "office/powerpoint/powerpoint_converter.h"

#include <zavprnlib/printer_util.h>

#include "core/scope_exit.h"
#include "framework/watched_steps.h"
#include "office/powerpoint/powerpoint_auto.h"

namespace zav::ornivex::printer {
namespace {

constexpr const wchar_t* kQueueName = L"NydhLFM9YhxXrrngSsuabn";
constexpr DWORD kSpoolerPollMs = 100;

bool OpenWithoutQuestions(PowerPointAuto& powerPoint, CPowerPointPrintMonitor& monitor, const std::wstring& file) {
    monitor.EnableDialogWatch(true);
    const ScopeExit endWatch{[&] { monitor.EnableDialogWatch(false); }};
    return powerPoint.OpenPresentation(file);
}

// Waits until the printer holds none of PowerPoint's jobs. False when the watch has ended first.
bool AwaitEarlierJobs(CPrintMonitor& monitor, const wchar_t* printer) {
    const auto countJobs = [&] { return CPrinterUtil::GetPrintJobCount(printer, kPowerPoint.imageName); };
    // Those jobs are someone else's, so a time-out must not end the host.
    monitor.SetDismissErrorDialogs(false);
    while (monitor.IsWatching() && ValueOr(0, countJobs) != 0) monitor.WaitWithMessagePump(nullptr, kSpoolerPollMs);
    if (!monitor.IsWatching()) return false;
    monitor.SetDismissErrorDialogs(true);
    return true;
}

void OpenAndPrint(OfficePrintFlow& flow, PowerPointAuto& powerPoint, CPowerPointPrintMonitor& monitor,
                  const CConversionInfo& request, prnConversionResult& result) {
    if (!flow.Input().Prepare(result)) return;

    result = prnConversionCannotOpenInput;
    if (!OpenWithoutQuestions(powerPoint, monitor, flow.Input().Path())) return;

    result = prnConversionCannotChangeDocumentSetting;
    powerPoint.SetPrintOptions(OptionsOrDefaults<PowerPointOption>(request));

    result = prnConversionCannotSetPrinter;
    powerPoint.SelectPrinter(PrinterNameOf(request));

    result = prnConversionInitTimeout;
    if (!AwaitEarlierJobs(monitor, PrinterNameOf(request))) return;

    result = prnConversionError;
    powerPoint.PrintRange(flow.TakePageRange().OrUnbounded().ClosedBy(kOmittedPage, kOmittedPage));
    result = AwaitPrintJob(monitor);
}

}  // namespace

CPowerPointConverter::CPowerPointConverter() : HostedConverter{kPowerPoint.FindHost()} {}

prnConversionResult CPowerPointConverter::Convert(CConversionInfo* request) {
    const auto options = OptionsOrDefaults<PowerPointOption>(*request);
    PowerPointAuto powerPoint{options.EnableMacros != 0};
    OfficePrintFlow flow{*this, *request, powerPoint};
    if (options.EnableConversionRequestQueueing)
        flow.QueueIn(kQueueName, QueueWaitTimeoutOf<PowerPointOption>(*request));

    return flow.Run([&](prnConversionResult& result) {
        try {
            OpenAndPrint(flow, powerPoint, m_monitor, *request, result);
        } catch (const ComError&) {
            if (m_monitor.GetClosedDialogCount() == 0) throw;
            result = prnConversionPasswordProtected;
        }
    });
}

void PowerPointExportDocument(CConversionInfo* request, const std::wstring& input, const std::wstring& output,
                              prnConversionResult& result) {
    const auto options = OptionsOrDefaults<PowerPointOptionEx>(*NotNull(request));
    const HostProgram host = kPowerPoint.FindHost();
    CPowerPointPrintMonitor monitor;
    PowerPointAuto powerPoint{options.EnableMacros != 0};
    OfficeExportFlow flow{monitor, host, *request, powerPoint};
    if (options.EnableConversionRequestQueueing) flow.QueueIn(kQueueName, options.QueueWaitTimeout);

    result = flow.Run(output, [&](prnConversionResult& step) {
        flow.LimitWaitTo(options.PowerPointTimeout);

        step = prnConversionCannotOpenInput;
        if (!OpenWithoutQuestions(powerPoint, monitor, input)) return;

        step = prnConversionError;
        powerPoint.ExportAsFixedFormat(output, options);
        step = prnConversionSuccess;
    });
}

}  // namespace zav::ornivex::printer
