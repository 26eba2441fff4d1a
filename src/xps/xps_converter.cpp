/*
 * Prints the request's input file as the XPS package itself, writing its links file as the first
 * step.
 */
#include "xps/xps_converter.h"

#include "core/text.h"

namespace zav::ornivex::printer {

prnConversionResult CXPSConverter::Convert(CConversionInfo* request) {
    XpsPrint xps{*this, *request, std::wstring{TextOrEmpty(request->GetInputFile())}};
    return xps.Print([&](prnConversionResult& result) { return xps.WriteLinks(true, result); });
}

}  // namespace zav::ornivex::printer
