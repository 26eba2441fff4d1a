#include <zavprnlib/word_print_job_ex.h>

#include "core/errors.h"
#include "office/word/margin_warning_hook.h"
#include "office/word/word_auto.h"

namespace zav::ornivex::printer {

void WordExportDocument(CConversionInfo* request, const std::wstring& input, const std::wstring& output,
                        prnConversionResult& result) {
    const auto option = OptionsOrDefaults<_t_WordOptionEx>(*NotNull(request));
    const HostProgram host = kWord.FindHost();
    CWordPrintMonitor monitor;
    WordAuto word{option, monitor};
    OfficeExportFlow flow{monitor, host, *request, word};

    result = flow.Run(output, [&](prnConversionResult& step) {
        flow.LimitWaitTo(option.WordTimeout);
        if (!word.WordOpenDocument(input, step)) return;
        word.Repaginate();

        step = prnConversionCannotChangeDocumentSetting;
        if (!word.WordApplyPageSetup()) return;

        step = prnConversionError;
        const MarginWarningHook hook{monitor.GetProcessId()};
        word.Export(output, flow.PageRange(), option);
        step = prnConversionSuccess;
    });
}

}  // namespace zav::ornivex::printer
