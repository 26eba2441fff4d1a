/*
 * Runs an application's export function either into a temporary XPS file, which XpsPrint then
 * prints, or straight into the output file within an announced job. Both ways prepare the input
 * first and hand back the result code that the failing step left.
 */
#include "xps/ex_converter.h"

#include "framework/input_file.h"
#include "monitor/announced_job.h"
#include "system/folders.h"

namespace zav::ornivex::printer {

prnConversionResult ExConverterBase::ConvertThroughXps(CConversionInfo& request, bool withLinks) {
    prnConversionResult result = prnConversionUnknownError;
    InputFile input{*this, request};
    if (!input.Prepare(result)) return result;

    const TempFileGuard exported{
        PathInFolder(GetWorkingFolder(), m_monitor.GetJobUID().GetText() + std::wstring{L"_exported.xps"})};
    m_export(&request, input.Path(), exported.Path(), result);
    if (result != prnConversionSuccess) return result;
    // A converter whose export ignores the page range leaves it in the request for the printing
    // step.
    if (m_exportsPageRange) {
        // The package holds only the wanted pages; the printer must not pick among them again.
        request.SetPageFrom(-1);
        request.SetPageTo(-1);
    }

    XpsPrint xps{*this, request, exported.Path()};
    return xps.Print([&](prnConversionResult& step) { return xps.WriteLinks(withLinks, step); });
}

prnConversionResult ExConverterBase::ConvertNative(CConversionInfo& request) {
    prnConversionResult result = prnConversionInitError;
    InputFile input{*this, request};
    AnnouncedJob job{request, AnnouncedJob::EarlyEnd::kFinal};
    // The order lets Start run only once the input is ready. A failed Init returns the
    // prnConversionInitError set above.
    if (!job.Init() || !input.Prepare(result) || !job.Start()) return result;

    m_export(&request, input.Path(), request.GetOutputFile(), result);
    if (result != prnConversionSuccess) BlameOutputIfUnwritable(request);
    job.End(result == prnConversionSuccess);
    return result;
}

}  // namespace zav::ornivex::printer
