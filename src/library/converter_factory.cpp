// The one place that knows every route.
#include <zavprnlib/print_job.h>

#include "framework/generic_converter.h"
#include "office/excel/excel_converter.h"
#include "office/outlook/outlook_converter.h"
#include "office/powerpoint/powerpoint_converter.h"
#include "office/publisher/publisher_converter.h"
#include "office/visio/visio_converter.h"
#include "office/word/word_converter.h"
#include "office/word/word_independent_converter.h"
#include "web/browser/ie_converter.h"
#include "web/browser/ie_extended_converter.h"
#include "web/help/chm_converter.h"
#include "web/html/html_converter.h"
#include "web/image_converter.h"
#include "web/office_suite/open_office_converter.h"
#include "xps/ex_converter.h"
#include "xps/xps_converter.h"

namespace zav::ornivex::printer {

IConverter* CPrintJob::CreateConverter(prnPrintJobType type, CPDFSetting* setting,
                                       const std::wstring& digitalIdPassword) {
    switch (type) {
        case prnJobGeneric: return NewConverter<CGenericConverter>();
        case prnJobImage: return NewConverter<CImageConverter>();
        case prnJobWord: return NewConverter<CWordConverter>();
        case prnJobWordEx: return NewConverter<CWordConverterEx>();
        case prnJobWordIndependent: return NewConverter<CWordIndependentConverter>();
        case prnJobExcel: return NewConverter<CExcelConverter>();
        case prnJobOutlook: return NewConverter<COutlookConverter>();
        case prnJobPowerPoint: return NewConverter<CPowerPointConverter>();
        case prnJobPublisher: return NewConverter<CPublisherConverter>();
        case prnJobVisio: return NewConverter<CVisioConverter>();
        case prnJobXPS: return NewConverter<CXPSConverter>();
        case prnJobIE: return NewConverter<CIEConverter>();
        case prnJobIEExtended: return NewConverter<CIEExtendedConverter>(setting);
        case prnJobHTML: return NewConverter<CHTMLConverter>(setting, digitalIdPassword);
        case prnJobOpenOffice: return NewConverter<COpenOfficeConverter>(setting, digitalIdPassword);
        case prnJobCHM: return NewConverter<CCHMConverter>(std::make_unique<CIEConverter>());
        default: return nullptr;
    }
}

IConverter* CPrintJob::GetNewConverter(const wchar_t* input) {
    CPDFSetting* setting = GetSetting();
    const prnPrintJobType type = GetCurrentPrintJobType(input);
    if (type == prnJobCHM && GetWebBrowserPreference() == prnBrowserIEExtended)
        return NewConverter<CCHMConverter>(std::make_unique<CIEExtendedConverter>(setting));

    // Only the Office preference leads to these types, and a plain job has no option record that could say more.
    const ExRoute route = GetOfficePreference() == prnOfficeNative ? ExRoute::kForceNative : ExRoute::kForceXps;
    switch (type) {
        case prnJobWordEx: return NewConverter<CWordConverterEx>(route);
        case prnJobExcelEx: return NewConverter<CExcelConverterEx>(route);
        case prnJobPowerPointEx: return NewConverter<CPowerPointConverterEx>(route);
        case prnJobPublisherEx: return NewConverter<CPublisherConverterEx>(route);
        case prnJobVisioEx: return NewConverter<CVisioConverterEx>(route);
        default: return CreateConverter(type, setting, GetDigitalIDPassword());
    }
}

IConverter* CWordPrintJobEx::GetNewConverter(const wchar_t*) { return NewConverter<CWordConverterEx>(); }
IConverter* CExcelPrintJobEx::GetNewConverter(const wchar_t*) { return NewConverter<CExcelConverterEx>(); }
IConverter* CPowerPointPrintJobEx::GetNewConverter(const wchar_t*) { return NewConverter<CPowerPointConverterEx>(); }
IConverter* CPublisherPrintJobEx::GetNewConverter(const wchar_t*) { return NewConverter<CPublisherConverterEx>(); }
IConverter* CVisioPrintJobEx::GetNewConverter(const wchar_t*) { return NewConverter<CVisioConverterEx>(); }

}  // namespace zav::ornivex::printer
