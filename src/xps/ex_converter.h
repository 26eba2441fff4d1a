#pragma once

#include <zavprnlib/excel_print_job.h>
#include <zavprnlib/powerpoint_print_job.h>
#include <zavprnlib/publisher_print_job.h>
#include <zavprnlib/visio_print_job.h>
#include <zavprnlib/word_print_job_ex.h>

#include "core/scope_exit.h"
#include "xps/xps_print.h"

namespace zav::ornivex::printer {

/// Which way an Ex converter takes.
enum class ExRoute {
    kByOptions,    ///< As the request's option record says.
    kForceXps,     ///< With the default options: the application exports XPS, which is then printed.
    kForceNative,  ///< With the default options: the application exports the PDF itself.
};

/// The two routes of the converters that have an Office application export the document instead of printing it.
class ExConverterBase : public XpsHelperConverter {
public:
    using ExportFunction = void(CConversionInfo* request, const std::wstring& input, const std::wstring& output,
                                prnConversionResult& result);

protected:
    ExConverterBase(ExportFunction* exportDocument, bool exportsPageRange)
        : m_export{exportDocument}, m_exportsPageRange{exportsPageRange} {}

    prnConversionResult ConvertThroughXps(CConversionInfo& request, bool withLinks);
    prnConversionResult ConvertNative(CConversionInfo& request);

private:
    ExportFunction* m_export;
    bool m_exportsPageRange;
};

/// The Ex converter of the application with this option record and export function. `ExportsPageRange` tells whether
/// that function applies the request's page range.
template <class Option, ExConverterBase::ExportFunction* Export, bool ExportsPageRange = true>
class ExConverter : public ExConverterBase {
public:
    explicit ExConverter(ExRoute route = ExRoute::kByOptions)
        : ExConverterBase{Export, ExportsPageRange}, m_route{route} {}

    prnConversionResult Convert(CConversionInfo* request) override {
        Option option;
        if (m_route == ExRoute::kByOptions) option = OptionsOrDefaults<Option>(*request);
        if (m_route == ExRoute::kForceNative) option.NativeOfficePDF = 1;

        const ScopeExit restoreOptions{[request, record = request->GetCustomInfo(),
                                        size = request->GetCustomInfoSize()] { request->SetCustomInfo(record, size); }};
        request->SetCustomInfo(&option, sizeof option);
        return ValueOr(prnConversionUnknownError, [&] {
            return option.NativeOfficePDF ? ConvertNative(*request)
                                          : ConvertThroughXps(*request, option.ConvertHyperlinks);
        });
    }

private:
    ExRoute m_route;
};

using CExcelConverterEx = ExConverter<ExcelOptionEx, ExcelExportDocument>;
using CPowerPointConverterEx = ExConverter<PowerPointOptionEx, PowerPointExportDocument, false>;
using CPublisherConverterEx = ExConverter<PublisherOptionEx, PublisherExportDocument>;
using CVisioConverterEx = ExConverter<VisioOptionEx, VisioExportDocument>;
using CWordConverterEx = ExConverter<_t_WordOptionEx, WordExportDocument>;

}  // namespace zav::ornivex::printer
