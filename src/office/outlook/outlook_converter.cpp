#include "office/outlook/outlook_converter.h"

#include <zavprnlib/outlook_print_job.h>

#include "core/table.h"
#include "framework/watched_steps.h"
#include "monitor/top_level_window_monitor.h"
#include "printer/default_printer_scope.h"

namespace zav::ornivex::printer {
namespace {

constexpr const wchar_t* kQueueName = L"OnvxZUZ7OutlookMutexObject";

// By ConvertAttachments and AttachAttachments.
constexpr std::pair<std::pair<int, int>, ExtraFileMode> kModes[] = {
    {{1, 0}, ExtraFileMode::kConvertAndCombine},
    {{1, 1}, ExtraFileMode::kConvertAndAttach},
    {{0, 1}, ExtraFileMode::kAttach},
};

}  // namespace

prnConversionResult COutlookConverter::Convert(CConversionInfo* request) {
    const auto options = OptionsOrDefaults<_t_OutlookOption>(*request);
    m_mode = Lookup(kModes, std::pair{options.ConvertAttachments, options.AttachAttachments}, ExtraFileMode::kNone);
    OutlookAuto outlook{m_monitor};
    OfficePrintFlow flow{*this, *request, outlook};
    flow.QueueIn(kQueueName, QueueWaitTimeoutOf<_t_OutlookOption>(*request));

    return flow.Run([&](prnConversionResult& result) {
        if (!flow.Input().Prepare(result)) return;

        result = prnConversionCannotOpenInput;
        // Closed once it is printed, or the conversion has failed.
        const OutlookItem item = outlook.OutlookOpenItem(flow.Input().Path());
        const OutlookItemKind kind = item.Kind();
        if (kind == OutlookItemKind::kOther) return;
        if (kind == OutlookItemKind::kMail && m_mode != ExtraFileMode::kNone &&
            !m_attachments.ConvertOutlookItem(outlook, item.Object()))
            return;

        // Outlook prints to the default printer only.
        result = prnConversionCannotSetPrinter;
        const DefaultPrinterScope defaultPrinter{PrinterNameOf(*request)};

        result = prnConversionError;
        CTopLevelWindowMonitor progressWindows{m_monitor};
        progressWindows.Start();
        item.Object().Do(L"PrintOut");
        progressWindows.Stop();
        result = AwaitPrintJob(m_monitor);
    });
}

}  // namespace zav::ornivex::printer
