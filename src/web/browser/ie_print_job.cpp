/*
 * Collects the options of a print job for CIEConverter in one block, which GetCustomInfo() gives
 * out by address. NeedsPrintTemplate() and MakePrintTemplate() work on the same struct: a header,
 * footer, orientation or margin set here makes the job need a print template. The browser's
 * registry settings sit apart in m_browserSetting.
 */
#include <zavprnlib/ie_print_job.h>

#include "core/errors.h"
#include "core/text.h"
#include "web/browser/ie_converter.h"

namespace zav::ornivex::printer {

_t_IEOption::_t_IEOption() = default;
_t_IEOption::_t_IEOption(const _t_IEOption&) = default;
_t_IEOption& _t_IEOption::operator=(const _t_IEOption&) = default;

CIEPrintJob::CIEPrintJob(const ZAVPRODUCTINFO* productInfo) : CPrintJob{productInfo} {}
CIEPrintJob::CIEPrintJob(const CIEPrintJob&) = default;
CIEPrintJob& CIEPrintJob::operator=(const CIEPrintJob&) = default;
CIEPrintJob::~CIEPrintJob() = default;

CIESetting* CIEPrintJob::Get_IESetting() { return &m_browserSetting; }

int CIEPrintJob::Get_ResumeOnError() const { return m_option.ResumeOnError; }
void CIEPrintJob::Set_ResumeOnError(int on) { m_option.ResumeOnError = on; }
long CIEPrintJob::Get_WaitTimeAfterPageIsLoaded() const { return m_option.WaitTimeAfterPageIsLoaded; }
void CIEPrintJob::Set_WaitTimeAfterPageIsLoaded(long ms) { m_option.WaitTimeAfterPageIsLoaded = NonNegative(ms); }
int CIEPrintJob::Get_IE8Emulation() const { return m_option.IE8Emulation; }
void CIEPrintJob::Set_IE8Emulation(int on) { m_option.IE8Emulation = on; }

void CIEPrintJob::Set_PaperOrientation(prnPaperOrientation orientation) { m_option.PaperOrientation = orientation; }

void CIEPrintJob::Set_Header(const wchar_t* text) {
    CopyText(m_option.Header, NotNull(text));
    // The flag, not the text, marks the header as set, so an empty header counts too. It is raised
    // last: a copy that throws leaves it as it was.
    m_option.HeaderSet = 1;
}

void CIEPrintJob::Set_Footer(const wchar_t* text) {
    CopyText(m_option.Footer, NotNull(text));
    m_option.FooterSet = 1;
}

// The print template takes a margin of -1 as unset. Negatives are refused here, so a margin once
// set stays set; 0.75 reaches the template as 75 hundredths of an inch.
void CIEPrintJob::Set_MarginLeft(double inches) { m_option.MarginLeft = NonNegative(inches); }
void CIEPrintJob::Set_MarginTop(double inches) { m_option.MarginTop = NonNegative(inches); }
void CIEPrintJob::Set_MarginRight(double inches) { m_option.MarginRight = NonNegative(inches); }
void CIEPrintJob::Set_MarginBottom(double inches) { m_option.MarginBottom = NonNegative(inches); }

void* CIEPrintJob::GetCustomInfo() { return &m_option; }
std::size_t CIEPrintJob::GetCustomInfoSize() const { return sizeof m_option; }
prnPrintJobType CIEPrintJob::GetTypeOfConverter(const wchar_t*) { return prnJobIE; }
// Unlike CIEExtendedPrintJob, this passes no setting to the converter.
IConverter* CIEPrintJob::GetNewConverter(const wchar_t*) { return NewConverter<CIEConverter>(); }

}  // namespace zav::ornivex::printer
