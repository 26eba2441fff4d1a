/*
 * Collects the options of one print job for the hosted browser and passes them on to its
 * converter. The setters write into one block, m_option, whose address and size GetCustomInfo()
 * and GetCustomInfoSize() give out as a pair. The settings of the browser itself are kept apart in
 * m_browserSetting, whose changes stay in memory until its own Save() is called.
 */
#include <zavprnlib/ie_extended_print_job.h>

#include "core/errors.h"
#include "core/scope_exit.h"
#include "web/browser/ie_extended_converter.h"

namespace zav::ornivex::printer {
namespace {

int ScreenResolution() {
    const HWND desktop = GetDesktopWindow();
    const HDC screen = GetDC(desktop);
    // Runs after the return value has been worked out, so GetDeviceCaps() still has the device
    // context to ask.
    const ScopeExit release{[&] { ReleaseDC(desktop, screen); }};
    return GetDeviceCaps(screen, LOGPIXELSY);
}

}  // namespace

// Asks the screen for its vertical dots per inch, 96 at a scaling of 100 percent, so a job that
// sets no resolution follows the display. A copied block keeps the resolution of its source.
_t_IEExtendedOption::_t_IEExtendedOption() : Resolution(ScreenResolution()) {}
_t_IEExtendedOption::_t_IEExtendedOption(const _t_IEExtendedOption&) = default;
_t_IEExtendedOption& _t_IEExtendedOption::operator=(const _t_IEExtendedOption&) = default;

CIEExtendedPrintJob::CIEExtendedPrintJob(const ZAVPRODUCTINFO* productInfo) : CPrintJob{productInfo} {}
CIEExtendedPrintJob::CIEExtendedPrintJob(const CIEExtendedPrintJob&) = default;
CIEExtendedPrintJob& CIEExtendedPrintJob::operator=(const CIEExtendedPrintJob&) = default;
CIEExtendedPrintJob::~CIEExtendedPrintJob() = default;

// Owned by the job and valid as long as the job lives. A new job has already loaded it from the
// registry.
CIEExtendedSetting* CIEExtendedPrintJob::Get_IEExtendedSetting() { return &m_browserSetting; }

long CIEExtendedPrintJob::Get_WaitTimeAfterPageIsLoaded() const { return m_option.WaitTimeAfterPageIsLoaded; }
void CIEExtendedPrintJob::Set_WaitTimeAfterPageIsLoaded(long ms) {
    // A negative time is refused before the assignment, so the earlier value stays.
    m_option.WaitTimeAfterPageIsLoaded = NonNegative(ms);
}
int CIEExtendedPrintJob::Get_ResumeOnError() const { return m_option.ResumeOnError; }
void CIEExtendedPrintJob::Set_ResumeOnError(int on) { m_option.ResumeOnError = on; }
int CIEExtendedPrintJob::Get_Use64bitIE() const { return m_option.Use64bitIE; }
void CIEExtendedPrintJob::Set_Use64bitIE(int on) { m_option.Use64bitIE = on; }

void CIEExtendedPrintJob::Set_PageWidth(double inches) { m_option.PageWidth = NonNegative(inches); }
void CIEExtendedPrintJob::Set_PageHeight(double inches) { m_option.PageHeight = NonNegative(inches); }
double CIEExtendedPrintJob::Get_MarginLeft() const { return m_option.MarginLeft; }
// Margins are taken as given, negative ones included, while the page size goes through
// NonNegative().
void CIEExtendedPrintJob::Set_MarginLeft(double inches) { m_option.MarginLeft = inches; }
double CIEExtendedPrintJob::Get_MarginTop() const { return m_option.MarginTop; }
void CIEExtendedPrintJob::Set_MarginTop(double inches) { m_option.MarginTop = inches; }
double CIEExtendedPrintJob::Get_MarginRight() const { return m_option.MarginRight; }
void CIEExtendedPrintJob::Set_MarginRight(double inches) { m_option.MarginRight = inches; }
double CIEExtendedPrintJob::Get_MarginBottom() const { return m_option.MarginBottom; }
void CIEExtendedPrintJob::Set_MarginBottom(double inches) { m_option.MarginBottom = inches; }

prnContentOrientation CIEExtendedPrintJob::Get_ContentOrientation() const { return m_option.ContentOrientation; }
void CIEExtendedPrintJob::Set_ContentOrientation(prnContentOrientation orientation) {
    m_option.ContentOrientation = orientation;
}
double CIEExtendedPrintJob::Get_Resolution() const { return m_option.Resolution; }
void CIEExtendedPrintJob::Set_Resolution(double dpi) { m_option.Resolution = dpi; }
int CIEExtendedPrintJob::Get_AutoAdjustPaperSize() const { return m_option.AutoAdjustPaperSize; }
void CIEExtendedPrintJob::Set_AutoAdjustPaperSize(int on) { m_option.AutoAdjustPaperSize = on; }
int CIEExtendedPrintJob::Get_ApplyBGColorToPaper() const { return m_option.ApplyBGColorToPaper; }
void CIEExtendedPrintJob::Set_ApplyBGColorToPaper(int on) { m_option.ApplyBGColorToPaper = on; }
int CIEExtendedPrintJob::Get_HorizontalStitching() const { return m_option.HorizontalStitching; }
void CIEExtendedPrintJob::Set_HorizontalStitching(int on) { m_option.HorizontalStitching = on; }

// Points at the live options, not at a copy: a later setter call shows through it, and it must not
// be used after the job is gone.
void* CIEExtendedPrintJob::GetCustomInfo() { return &m_option; }
std::size_t CIEExtendedPrintJob::GetCustomInfoSize() const { return sizeof m_option; }
prnPrintJobType CIEExtendedPrintJob::GetTypeOfConverter(const wchar_t*) { return prnJobIEExtended; }
// The argument plays no part in the choice. The converter does not own the setting, so what
// GetSetting() returns has to outlive it.
IConverter* CIEExtendedPrintJob::GetNewConverter(const wchar_t*) {
    return NewConverter<CIEExtendedConverter>(GetSetting());
}

}  // namespace zav::ornivex::printer
