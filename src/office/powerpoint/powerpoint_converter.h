#pragma once

#include "framework/pdf_converter.h"
#include "office/powerpoint/powerpoint_print_monitor.h"

namespace zav::ornivex::printer {

/// Has PowerPoint print the input.
class CPowerPointConverter : public HostedConverter<CPowerPointPrintMonitor> {
public:
    CPowerPointConverter();

    prnConversionResult Convert(CConversionInfo* request) override;
};

}  // namespace zav::ornivex::printer
