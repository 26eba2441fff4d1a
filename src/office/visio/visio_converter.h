#pragma once

#include "framework/pdf_converter.h"

namespace zav::ornivex::printer {

/// Has Visio print the input. Its host is whichever program is associated with that input.
class CVisioConverter : public HostedConverter<> {
public:
    prnConversionResult Convert(CConversionInfo* request) override;
};

}  // namespace zav::ornivex::printer
