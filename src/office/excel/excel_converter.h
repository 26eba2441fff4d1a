#pragma once

#include "framework/pdf_converter.h"

namespace zav::ornivex::printer {

/// Has Excel print the input.
class CExcelConverter : public HostedConverter<> {
public:
    CExcelConverter();

    prnConversionResult Convert(CConversionInfo* request) override;
};

}  // namespace zav::ornivex::printer
