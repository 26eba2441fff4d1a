#pragma once

#include "framework/pdf_converter.h"

namespace zav::ornivex::printer {

/// Has the image printing helper print the input.
class CImageConverter : public HostedConverter<> {
public:
    CImageConverter();

    void SetDispatcherWindow(HWND window) override { m_dispatcherWindow = window; }
    prnConversionResult Convert(CConversionInfo* request) override;

private:
    HWND m_dispatcherWindow = nullptr;
};

}  // namespace zav::ornivex::printer
