#pragma once

#include <zavprnlib/visio_print_job.h>

#include <optional>

#include "office/office_flow.h"
#include "printer/default_printer_scope.h"

namespace zav::ornivex::printer {

/// An invisible Visio, and the one drawing that it is given.
class VisioAuto : public OfficeAuto {
public:
    VisioAuto();

    OwnerTest GetOwnerTest(Purpose) const override { return OwnerTest::kWindow; }
    HWND GetMainWindow() const override;
    void ApplyApplicationSettings() override;
    void Quit(const HostProcess& process) override;

    /// True when a drawing is open afterwards.
    bool OpenDrawing(const std::wstring& file, bool enableMacros, bool asCopy);
    /// An old Visio prints only to the default printer, which `printer` then is until Quit.
    void SelectPrinter(const wchar_t* printer);
    /// A value out of its range leaves that setting as it is.
    void ApplyPageSetup(prnVisPaperSize paper, prnPaperOrientation orientation, long scalePercent) const;
    void Print() const { m_document.Do(L"Print"); }
    void ExportAsFixedFormat(const std::wstring& output, OfficePageRange range, const VisioOptionEx& options) const;

private:
    std::optional<DefaultPrinterScope> m_defaultPrinter;
};

}  // namespace zav::ornivex::printer
