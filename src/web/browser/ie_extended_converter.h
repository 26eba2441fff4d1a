#pragma once

#include <zavprnlib/pdf_setting.h>

#include "framework/pdf_converter.h"

namespace zav::ornivex::printer {

/// Has the helper that hosts the browser lay out the input and print it.
class CIEExtendedConverter : public HostedConverter<> {
public:
    /// `setting` is not owned, and may be null.
    explicit CIEExtendedConverter(const CPDFSetting* setting);

    void SetDispatcherWindow(HWND window) override { m_dispatcherWindow = window; }
    prnConversionResult Convert(CConversionInfo* request) override;

private:
    const CPDFSetting* m_setting;
    HWND m_dispatcherWindow = nullptr;
};

}  // namespace zav::ornivex::printer
