#pragma once

#include <zavprnlib/publisher_print_job.h>

#include "office/office_flow.h"

namespace zav::ornivex::printer {

inline constexpr OfficeProduct kPublisher{L"Publisher.Application", L"Microsoft Publisher", L"MSPUB.EXE", L"mspub.exe"};

inline constexpr int kPublisher2007 = 12;

/// Publisher, and the one publication that it is given.
class PublisherAuto : public OfficeAuto {
public:
    explicit PublisherAuto(bool enableMacros) : OfficeAuto{kPublisher}, m_enableMacros{enableMacros} {}

    bool CreateApplication() override { return CreateApplicationWithMacros(m_enableMacros, kPublisher2007); }
    OwnerTest GetOwnerTest(Purpose) const override { return OwnerTest::kWindow; }
    HWND GetMainWindow() const override;
    void ApplyApplicationSettings() override;
    void Quit(const HostProcess& process) override;

    /// True when a publication is open afterwards.
    bool OpenPublication(const std::wstring& file);
    void SelectPrinter(const wchar_t* printer) const;
    void ApplyDocumentSettings(const PublisherOption& options) const;
    void PrintOut(OfficePageRange range) const;
    void ExportAsFixedFormat(const std::wstring& output, OfficePageRange range, const PublisherOptionEx& options) const;

private:
    const bool m_enableMacros;
};

}  // namespace zav::ornivex::printer
