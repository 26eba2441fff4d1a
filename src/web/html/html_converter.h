#pragma once

#include <zavprnlib/pdf_setting.h>

#include "framework/pdf_converter.h"
#include "system/helper_process.h"

namespace zav::ornivex::printer {

/// Has the HTML renderer write the PDF, and the post-processing library finish it.
class CHTMLConverter : public HostedConverter<> {
public:
    /// `setting` is not owned. Without it the PDF cannot be finished.
    CHTMLConverter(const CPDFSetting* setting, std::wstring digitalIdPassword);

    prnConversionResult Convert(CConversionInfo* request) override;

private:
    /// True when the renderer has written the PDF. `result` holds the code of a failure.
    bool RunRenderer(CConversionInfo& request, const DEVMODEW& devMode, HelperProcess& renderer,
                     prnConversionResult& result);
    bool PostProcessRendererOutput(const CConversionInfo& request) const;

    const CPDFSetting* m_setting;
    std::wstring m_digitalIdPassword;
};

}  // namespace zav::ornivex::printer
