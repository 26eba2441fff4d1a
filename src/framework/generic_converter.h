#pragma once

#include "framework/pdf_converter.h"

namespace zav::ornivex::printer {

/// Has the program that is associated with the input print it, through the shell's verbs.
class CGenericConverter : public HostedConverter<> {
public:
    CGenericConverter() = default;

    prnConversionResult Convert(CConversionInfo* request) override;
};

}  // namespace zav::ornivex::printer
