#pragma once

#include "framework/pdf_converter.h"

namespace zav::ornivex::printer {

/// Has the product's own reader of Word documents print the input and list its links for the printer.
class CWordIndependentConverter : public HostedConverter<> {
public:
    CWordIndependentConverter();

    prnConversionResult Convert(CConversionInfo* request) override;
};

}  // namespace zav::ornivex::printer
