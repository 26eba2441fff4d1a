#pragma once

#include "framework/pdf_converter.h"
#include "office/outlook/outlook_attachments.h"

namespace zav::ornivex::printer {

/// Has Outlook print the input. A message's attachments become the extra files, which go with the converter.
class COutlookConverter : public HostedConverter<> {
public:
    COutlookConverter() : HostedConverter{kOutlook.FindHost()} {}

    prnConversionResult Convert(CConversionInfo* request) override;
    std::vector<std::wstring> GetExtraFiles() const override { return m_attachments.Files(); }
    ExtraFileMode GetExtraFileMode() const override { return m_mode; }

private:
    OutlookAttachments m_attachments;
    ExtraFileMode m_mode = ExtraFileMode::kNone;
};

}  // namespace zav::ornivex::printer
