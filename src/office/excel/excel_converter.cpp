// Excel's print and export steps.
#include "office/excel/excel_converter.h"

#include "core/text.h"
#include "framework/watched_steps.h"
#include "monitor/top_level_window_monitor.h"
#include "office/excel/excel_auto.h"
#include "office/password_dialog_words.h"
#include "system/temp_files.h"

namespace zav::ornivex::printer {
namespace {

// Excel has one number for nearly all of its errors, so only the text tells them apart.
bool IsPasswordError(const ComError& error) {
    constexpr int kApplicationError = 1004;
    return error.Number() == kApplicationError && HoldsPasswordWord(error.Description());
}

// Opens the workbook and sets its pages up. `options` may be null.
bool PrepareWorkbook(ExcelAuto& excel, const CPrintMonitor& monitor, const std::wstring& file,
                     const ExcelOption* options, prnConversionResult& result) {
    result = prnConversionCannotOpenInput;
    try {
        const std::wstring_view password = options ? FieldText(options->DocumentPassword) : L"";
        if (!excel.OpenWorkbook(file, options && options->ReadOnly, password)) return false;
    } catch (const ComError& error) {
        // Then the watch has ended Excel, and its end says why.
        if (!monitor.IsWatching()) throw;
        if (IsPasswordError(error)) result = prnConversionPasswordProtected;
        return false;
    }
    excel.WaitUntilReady(monitor);
    if (options && options->EnableAutoMacros) excel.RunAutoOpenMacros();

    result = prnConversionCannotChangeDocumentSetting;
    return excel.ApplyPageSetup(options);
}

// The printer makes the PDF and leaves `dummyFile` unused. False when there is nothing to print.
bool PrintAllSheets(const ExcelAuto& excel, OfficePageRange range, const wchar_t* printer, TempFileGuard& dummyFile) {
    dummyFile.Reset(CreateTempFile(L"DMY"));
    if (dummyFile.Path().empty() || !excel.IsWorkbookPrintable()) return false;
    excel.PrintWorkbook(range, printer, dummyFile.Path());
    return true;
}

bool PrintOneSheet(const ExcelAuto& excel, OfficePageRange range, const wchar_t* printer) {
    if (!excel.IsActiveSheetPrintable()) return false;
    excel.PrintActiveSheet(range, printer);
    return true;
}

}  // namespace

CExcelConverter::CExcelConverter() : HostedConverter{kExcel.FindHost()} {}

prnConversionResult CExcelConverter::Convert(CConversionInfo* request) {
    const ExcelOption* options = OptionsOf<ExcelOption>(*request);
    TempFileGuard dummyFile;
    ExcelAuto excel{options && options->EnableAutoMacros};
    OfficePrintFlow flow{*this, *request, excel};

    return flow.Run([&](prnConversionResult& result) {
        if (!flow.Input().Prepare(result)) return;
        if (!PrepareWorkbook(excel, m_monitor, flow.Input().Path(), options, result)) return;

        result = prnConversionError;
        CTopLevelWindowMonitor progressWindows{m_monitor};
        progressWindows.Start();
        const OfficePageRange range = flow.TakePageRange();
        const wchar_t* printer = PrinterNameOf(*request);
        const bool printed = options && options->PrintAllSheets ? PrintAllSheets(excel, range, printer, dummyFile)
                                                                : PrintOneSheet(excel, range, printer);
        progressWindows.Stop();
        if (printed) result = AwaitPrintJob(m_monitor);
    });
}

void ExcelExportDocument(CConversionInfo* request, const std::wstring& input, const std::wstring& output,
                         prnConversionResult& result) {
    const auto options = OptionsOrDefaults<ExcelOptionEx>(*NotNull(request));
    const HostProgram host = kExcel.FindHost();
    CPrintMonitor monitor;
    ExcelAuto excel{options.EnableAutoMacros != 0};
    OfficeExportFlow flow{monitor, host, *request, excel};

    result = flow.Run(output, [&](prnConversionResult& step) {
        flow.LimitWaitTo(options.ExcelTimeout);
        if (!PrepareWorkbook(excel, monitor, input, &options, step)) return;

        step = prnConversionError;
        if (excel.ExportAsFixedFormat(output, flow.PageRange().OrUnbounded(), options)) step = prnConversionSuccess;
    });
}

}  // namespace zav::ornivex::printer
