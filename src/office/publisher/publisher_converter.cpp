// Publisher's print and export steps.
#include "office/publisher/publisher_converter.h"

#include "framework/watched_steps.h"
#include "office/publisher/publisher_auto.h"

namespace zav::ornivex::printer {

CPublisherConverter::CPublisherConverter() : HostedConverter{kPublisher.FindHost()} {}

prnConversionResult CPublisherConverter::Convert(CConversionInfo* request) {
    const auto options = OptionsOrDefaults<PublisherOption>(*request);
    PublisherAuto publisher{options.EnableMacros != 0};
    OfficePrintFlow flow{*this, *request, publisher};

    return flow.Run([&](prnConversionResult& result) {
        if (!flow.Input().Prepare(result)) return;

        result = prnConversionCannotOpenInput;
        if (!publisher.OpenPublication(flow.Input().Path())) return;

        result = prnConversionCannotSetPrinter;
        publisher.SelectPrinter(PrinterNameOf(*request));

        result = prnConversionCannotChangeDocumentSetting;
        publisher.ApplyDocumentSettings(options);

        result = prnConversionError;
        publisher.PrintOut(flow.TakePageRange().OrUnbounded());
        result = AwaitPrintJob(m_monitor);
    });
}

void PublisherExportDocument(CConversionInfo* request, const std::wstring& input, const std::wstring& output,
                             prnConversionResult& result) {
    const auto options = OptionsOrDefaults<PublisherOptionEx>(*NotNull(request));
    const HostProgram host = kPublisher.FindHost();
    CPrintMonitor monitor;
    PublisherAuto publisher{options.EnableMacros != 0};
    OfficeExportFlow flow{monitor, host, *request, publisher};

    result = flow.Run(output, [&](prnConversionResult& step) {
        flow.LimitWaitTo(options.PublisherTimeout);

        step = prnConversionCannotOpenInput;
        if (!publisher.OpenPublication(input)) return;

        step = prnConversionError;
        publisher.ExportAsFixedFormat(output, flow.PageRange().OrUnbounded().ClosedBy(kOmittedPage, kOmittedPage),
                                      options);
        step = prnConversionSuccess;
    });
}

}  // namespace zav::ornivex::printer
