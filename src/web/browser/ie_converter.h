#pragma once

#include <zavprnlib/ie_print_job.h>

#include "framework/pdf_converter.h"

namespace zav::ornivex::printer {

/// Has Internet Explorer, driven by one of two helpers, print the input.
class CIEConverter : public HostedConverter<> {
public:
    CIEConverter();

    prnConversionResult Convert(CConversionInfo* request) override;

private:
    /// The path of the template, in the job's own folder; empty when it cannot be written.
    std::wstring WritePrintTemplate(const _t_IEOption& options) noexcept;
};

}  // namespace zav::ornivex::printer
