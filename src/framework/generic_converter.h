#pragma once

#include "framework/hand_off_print_monitor.h"
#include "framework/pdf_converter.h"

namespace zav::ornivex::printer {

/// Has the program that is associated with the input print it, through the shell's verbs.
class CGenericConverter : public HostedConverter<HandOffPrintMonitor> {
public:
    CGenericConverter() = default;

    prnConversionResult Convert(CConversionInfo* request) override;
};

}  // namespace zav::ornivex::printer
