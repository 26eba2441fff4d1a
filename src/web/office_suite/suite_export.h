#pragma once

#include <zavprnlib/open_office_print_job.h>

#include <functional>
#include <string>

namespace zav::ornivex::printer {

/// One export through a running `soffice`: the export helper's run, then the post-processing.
struct SuiteExport {
    std::wstring input;
    std::wstring output;
    std::wstring pipeName;
    const CConversionInfo& request;
    const CPDFSetting& setting;
    _t_OpenOfficeOption options;
    std::wstring digitalIdPassword;

    /// Asked while the helper runs; anything but success stops the helper and is the result. The request's file
    /// time-out holds in any case.
    std::function<prnConversionResult()> check;

    prnConversionResult Run() const;
};

}  // namespace zav::ornivex::printer
