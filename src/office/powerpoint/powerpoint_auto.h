#pragma once

#include <zavprnlib/powerpoint_print_job.h>

#include "office/office_flow.h"

namespace zav::ornivex::printer {

inline constexpr OfficeProduct kPowerPoint{L"PowerPoint.Application", L"Microsoft PowerPoint", L"POWERPNT.EXE",
                                           L"powerpnt.exe"};

inline constexpr int kPowerPoint2002 = 10;

/// PowerPoint, and the one presentation that it is given.
class PowerPointAuto : public OfficeAuto {
public:
    explicit PowerPointAuto(bool enableMacros) : OfficeAuto{kPowerPoint}, m_enableMacros{enableMacros} {}

    bool CreateApplication() override { return CreateApplicationWithMacros(m_enableMacros, kPowerPoint2002); }
    OwnerTest GetOwnerTest(Purpose) const override { return OwnerTest::kCaption; }
    void ApplyApplicationSettings() override;
    /// PowerPoint runs only once, so it is never told to quit: it ends by itself when nobody uses it.
    void Quit(const HostProcess& process) override;

    /// True when a presentation is open afterwards.
    bool OpenPresentation(const std::wstring& file);
    void SetPrintOptions(const PowerPointOption& options) const;
    void SelectPrinter(const wchar_t* printer) const;
    void PrintRange(OfficePageRange range) const;
    void ExportAsFixedFormat(const std::wstring& output, const PowerPointOptionEx& options) const;

private:
    bool IsShownToUser() const;

    const bool m_enableMacros;
};

}  // namespace zav::ornivex::printer
