#pragma once

#include <functional>
#include <string>
#include <utility>

#include "core/co_init_handler.h"
#include "framework/pdf_converter.h"
#include "system/temp_files.h"

namespace zav::ornivex::printer {

/// The base of the converters whose host is the XPS printing helper. COM is initialised while one lives.
class XpsHelperConverter : public HostedConverter<> {
public:
    XpsHelperConverter();

private:
    core::CCoInitHandler m_com;
};

/// The printing of one XPS package: first its links structure file, then the helper's print job.
/// The links file is the printer side's once Print has succeeded; otherwise it is deleted with this object.
class XpsPrint {
public:
    /// A step that keeps the route's result and says whether to go on.
    using Step = std::function<bool(prnConversionResult& result)>;

    XpsPrint(XpsHelperConverter& converter, CConversionInfo& request, std::wstring package)
        : m_converter{converter}, m_request{request}, m_package{std::move(package)} {}

    /// Writes the links file and names it in the request, as a step of Print: it gives up when the watch ends. False,
    /// with its `result`, when XmlLite is missing or the package cannot be read.
    bool WriteLinks(bool withLinks, prnConversionResult& result);

    /// Starts the converter's watch, runs `firstStep` under it if there is one, and has the helper print the package.
    prnConversionResult Print(const Step& firstStep = {});

private:
    XpsHelperConverter& m_converter;
    CConversionInfo& m_request;
    std::wstring m_package;
    TempFileGuard m_linksFile;
};

}  // namespace zav::ornivex::printer
