// Visio's print and export steps.
#include "office/visio/visio_converter.h"

#include "core/message_pump.h"
#include "framework/watched_steps.h"
#include "office/visio/visio_auto.h"

namespace zav::ornivex::printer {
namespace {

// The calls into a dying process fail a moment before it counts as ended.
constexpr DWORD kDyingMs = 500;

bool IsHostAlive(const CPrintMonitor& monitor) {
    return WaitForAnyWithMessagePump({monitor.GetProcessHandle()}, kDyingMs) == WAIT_TIMEOUT;
}

}  // namespace

prnConversionResult CVisioConverter::Convert(CConversionInfo* request) {
    m_host = HostProgram::AssociatedWith(request->GetInputFile());
    if (m_host.path.empty()) return prnConversionCannotOpenHost;

    const auto options = OptionsOrDefaults<_t_VisioOption>(*request);
    VisioAuto visio;
    OfficePrintFlow flow{*this, *request, visio};

    return flow.Run([&](prnConversionResult& result) {
        if (!flow.Input().Prepare(result)) return;

        result = prnConversionCannotOpenInput;
        if (!visio.OpenDrawing(flow.Input().Path(), options.EnableMacros, options.OpenDocumentCopy)) return;

        result = prnConversionCannotSetPrinter;
        visio.SelectPrinter(PrinterNameOf(*request));

        result = prnConversionCannotChangeDocumentSetting;
        visio.ApplyPageSetup(options.PaperSize, options.PaperOrientation, options.PrintScale);

        result = prnConversionError;
        try {
            visio.Print();
        } catch (const ComError&) {
            // Visio's own refusal is not reported as the loss of the host.
            if (IsHostAlive(m_monitor) && m_monitor.IsWatching()) return;
            throw;
        }
        result = AwaitPrintJob(m_monitor);
    });
}

void VisioExportDocument(CConversionInfo* request, const std::wstring& input, const std::wstring& output,
                         prnConversionResult& result) {
    result = prnConversionCannotOpenHost;
    const HostProgram host = HostProgram::AssociatedWith(NotNull(request)->GetInputFile());
    if (host.path.empty()) return;

    const auto options = OptionsOrDefaults<VisioOptionEx>(*request);
    CPrintMonitor monitor;
    VisioAuto visio;
    OfficeExportFlow flow{monitor, host, *request, visio};

    result = flow.Run(output, [&](prnConversionResult& step) {
        flow.LimitWaitTo(options.VisioTimeout);

        step = prnConversionCannotOpenInput;
        if (!visio.OpenDrawing(input, options.EnableMacros, options.OpenDocumentCopy)) return;

        step = prnConversionCannotChangeDocumentSetting;
        visio.ApplyPageSetup(options.PaperSize, options.PaperOrientation, options.PrintScale);

        step = prnConversionError;
        visio.ExportAsFixedFormat(output, flow.PageRange().OrUnbounded(), options);
        step = prnConversionSuccess;
    });
}

}  // namespace zav::ornivex::printer
