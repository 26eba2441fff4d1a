#pragma once

#include "framework/pdf_converter.h"

namespace zav::ornivex::printer {

/// Has Publisher print the input.
class CPublisherConverter : public HostedConverter<> {
public:
    CPublisherConverter();

    prnConversionResult Convert(CConversionInfo* request) override;
};

}  // namespace zav::ornivex::printer
