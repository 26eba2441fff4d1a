#pragma once

#include "xps/xps_print.h"

namespace zav::ornivex::printer {

/// Has the XPS printing helper print an input that is an XPS package already, always with its links.
class CXPSConverter : public XpsHelperConverter {
public:
    prnConversionResult Convert(CConversionInfo* request) override;
};

}  // namespace zav::ornivex::printer
