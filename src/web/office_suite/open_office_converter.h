#pragma once

#include <zavprnlib/pdf_setting.h>

#include "framework/pdf_converter.h"
#include "web/office_suite/soffice_lease.h"

namespace zav::ornivex::printer {

/// Has the office suite export the input, and the post-processing library finish the PDF.
class COpenOfficeConverter : public HostedConverter<> {
public:
    /// `setting` is not owned. Without it nothing can be exported.
    COpenOfficeConverter(const CPDFSetting* setting, std::wstring digitalIdPassword);

    prnConversionResult Convert(CConversionInfo* request) override;

private:
    prnConversionResult Export(CConversionInfo& request, const std::wstring& input, SofficeLease& soffice);
    prnConversionResult CheckWatch(const CConversionInfo& request) const;

    const CPDFSetting* m_setting;
    std::wstring m_digitalIdPassword;
};

}  // namespace zav::ornivex::printer
