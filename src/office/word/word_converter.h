#pragma once

#include "framework/pdf_converter.h"
#include "office/word/word_print_monitor.h"

namespace zav::ornivex::printer {

/// Has Microsoft Word print the input.
class CWordConverter : public HostedConverter<CWordPrintMonitor> {
public:
    CWordConverter();

    prnConversionResult Convert(CConversionInfo* request) override;
};

}  // namespace zav::ornivex::printer
