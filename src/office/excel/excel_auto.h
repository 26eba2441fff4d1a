#pragma once

#include <zavprnlib/excel_print_job.h>

#include "office/office_flow.h"

namespace zav::ornivex::printer {

inline constexpr OfficeProduct kExcel{L"Excel.Application", L"Microsoft Excel", L"EXCEL.EXE", L"excel.exe"};

/// Excel, and the one workbook that it is given.
class ExcelAuto : public OfficeAuto {
public:
    explicit ExcelAuto(bool enableMacros) : OfficeAuto{kExcel}, m_enableMacros{enableMacros} {}

    bool CreateApplication() override;
    OwnerTest GetOwnerTest(Purpose purpose) const override;
    HWND GetMainWindow() const override { return m_mainWindow; }
    void ApplyApplicationSettings() override;
    void Quit(const HostProcess& process) override;

    /// True when a workbook is open afterwards.
    bool OpenWorkbook(const std::wstring& file, bool readOnly, std::wstring_view password);
    /// Asks again while Excel rejects calls because it is busy, for as long as `monitor` watches.
    void WaitUntilReady(const CPrintMonitor& monitor) const;
    void RunAutoOpenMacros() const;
    /// `options` may be null. Never throws: false when a sheet's page set-up could not be changed.
    bool ApplyPageSetup(const ExcelOption* options) const;

    bool IsActiveSheetPrintable() const;
    bool IsWorkbookPrintable() const;
    /// A chart is printed whatever the range.
    void PrintActiveSheet(OfficePageRange range, const wchar_t* printer) const;
    void PrintWorkbook(OfficePageRange range, const wchar_t* printer, const std::wstring& printFile) const;
    /// False when no sheet is active that could be exported.
    bool ExportAsFixedFormat(const std::wstring& output, OfficePageRange range, const ExcelOptionEx& options) const;

private:
    void CloseWorkbook() const;
    void RemoveRoutingSlip() const;
    void SetUpSheets(const ExcelOption& options) const;
    /// Each gives no object when the active sheet is of another kind.
    AutomationObject ActiveWorksheet() const;
    AutomationObject ActiveChart() const { return m_document.Get(L"ActiveChart"); }

    const bool m_enableMacros;
    HWND m_mainWindow = nullptr;
};

}  // namespace zav::ornivex::printer
