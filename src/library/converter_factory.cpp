// The one place that knows every route.
#include <zavprnlib/print_job.h>
#include <zavprnlib/word_print_job_ex.h>

#include "framework/generic_converter.h"
#include "office/word/word_converter.h"
#include "office/word/word_independent_converter.h"
#include "web/image_converter.h"

namespace zav::ornivex::printer {

IConverter* CPrintJob::CreateConverter(prnPrintJobType type, [[maybe_unused]] CPDFSetting* setting,
                                       [[maybe_unused]] const std::wstring& digitalIdPassword) {
    switch (type) {
        case prnJobGeneric: return NewConverter<CGenericConverter>();
        case prnJobImage: return NewConverter<CImageConverter>();
        case prnJobWord: return NewConverter<CWordConverter>();
        case prnJobWordIndependent: return NewConverter<CWordIndependentConverter>();
        default: return nullptr;
    }
}

IConverter* CPrintJob::GetNewConverter(const wchar_t* input) {
    CPDFSetting* setting = GetSetting();
    return CreateConverter(GetCurrentPrintJobType(input), setting, GetDigitalIDPassword());
}

IConverter* CWordPrintJobEx::GetNewConverter(const wchar_t*) { return nullptr; }

}  // namespace zav::ornivex::printer
