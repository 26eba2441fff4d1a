#pragma once

#include <memory>
#include <utility>

#include "framework/pdf_converter.h"

namespace zav::ornivex::printer {

/// Unpacks a compiled help file and has a browser converter print its default topic. To the job it is that converter.
class CCHMConverter : public CPDFConverter {
public:
    explicit CCHMConverter(std::unique_ptr<CPDFConverter> browser) : m_browser{std::move(browser)} {}

    CPrintMonitor* GetPrintMonitor() override { return m_browser->GetPrintMonitor(); }
    void SetDispatcherWindow(HWND window) override { m_browser->SetDispatcherWindow(window); }
    const HostProgram& GetHost() const override { return m_browser->GetHost(); }

    /// Throws std::runtime_error when the help file is damaged.
    prnConversionResult Convert(CConversionInfo* request) override;

private:
    std::unique_ptr<CPDFConverter> m_browser;
};

}  // namespace zav::ornivex::printer
