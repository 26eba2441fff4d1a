#include <zavprnlib/visio_print_job.h>

#include "core/errors.h"
#include "office/visio/visio_converter.h"

namespace zav::ornivex::printer {

_t_VisioOption::_t_VisioOption() = default;
_t_VisioOption::_t_VisioOption(const _t_VisioOption&) = default;
_t_VisioOption& _t_VisioOption::operator=(const _t_VisioOption&) = default;

VisioOptionEx::VisioOptionEx() = default;
VisioOptionEx::VisioOptionEx(const VisioOptionEx&) = default;
VisioOptionEx& VisioOptionEx::operator=(const VisioOptionEx&) = default;

CVisioPrintJob::CVisioPrintJob(const ZAVPRODUCTINFO* productInfo) : CPrintJob{productInfo} {}
CVisioPrintJob::CVisioPrintJob(const CVisioPrintJob&) = default;
CVisioPrintJob& CVisioPrintJob::operator=(const CVisioPrintJob&) = default;
CVisioPrintJob::~CVisioPrintJob() = default;

void CVisioPrintJob::Set_PaperOrientation(prnPaperOrientation orientation) {
    m_option.PaperOrientation = InRange(orientation, prnOrientationPortrait, prnOrientationLandscape);
}
void CVisioPrintJob::Set_PaperSize(prnVisPaperSize paper) {
    m_option.PaperSize = InRange(paper, prnVisPaperLetter, prnVisPaperESheet);
}
void CVisioPrintJob::Set_PrintScale(long percent) { m_option.PrintScale = InRange(percent, 1, LONG_MAX); }

int CVisioPrintJob::Get_EnableMacros() const { return m_option.EnableMacros; }
void CVisioPrintJob::Set_EnableMacros(int on) { m_option.EnableMacros = on; }
int CVisioPrintJob::Get_OpenDocumentCopy() const { return m_option.OpenDocumentCopy; }
void CVisioPrintJob::Set_OpenDocumentCopy(int on) { m_option.OpenDocumentCopy = on; }
int CVisioPrintJob::Get_InteractiveUserSession() const { return m_option.InteractiveUserSession; }
void CVisioPrintJob::Set_InteractiveUserSession(int on) { m_option.InteractiveUserSession = on; }

void* CVisioPrintJob::GetCustomInfo() { return &m_option; }
std::size_t CVisioPrintJob::GetCustomInfoSize() const { return sizeof m_option; }
prnPrintJobType CVisioPrintJob::GetTypeOfConverter(const wchar_t*) { return prnJobVisio; }
IConverter* CVisioPrintJob::GetNewConverter(const wchar_t*) { return NewConverter<CVisioConverter>(); }
bool CVisioPrintJob::IsInteractiveUserSession(prnPrintJobType) const { return m_option.InteractiveUserSession != 0; }

CVisioPrintJobEx::CVisioPrintJobEx(const ZAVPRODUCTINFO* productInfo) : CPrintJob{productInfo} {}
CVisioPrintJobEx::CVisioPrintJobEx(const CVisioPrintJobEx&) = default;
CVisioPrintJobEx& CVisioPrintJobEx::operator=(const CVisioPrintJobEx&) = default;
CVisioPrintJobEx::~CVisioPrintJobEx() = default;

void CVisioPrintJobEx::Set_PaperOrientation(prnPaperOrientation orientation) {
    m_option.PaperOrientation = InRange(orientation, prnOrientationPortrait, prnOrientationLandscape);
}
void CVisioPrintJobEx::Set_PaperSize(prnVisPaperSize paper) {
    m_option.PaperSize = InRange(paper, prnVisPaperLetter, prnVisPaperESheet);
}
void CVisioPrintJobEx::Set_PrintScale(long percent) { m_option.PrintScale = InRange(percent, 1, LONG_MAX); }

int CVisioPrintJobEx::Get_EnableMacros() const { return m_option.EnableMacros; }
void CVisioPrintJobEx::Set_EnableMacros(int on) { m_option.EnableMacros = on; }
int CVisioPrintJobEx::Get_OpenDocumentCopy() const { return m_option.OpenDocumentCopy; }
void CVisioPrintJobEx::Set_OpenDocumentCopy(int on) { m_option.OpenDocumentCopy = on; }

int CVisioPrintJobEx::Get_NativeOfficePDF() const { return m_option.NativeOfficePDF; }
void CVisioPrintJobEx::Set_NativeOfficePDF(int on) { m_option.NativeOfficePDF = on; }
int CVisioPrintJobEx::Get_NativeOfficeStandardPDFA() const { return m_option.NativeOfficeStandardPDFA; }
void CVisioPrintJobEx::Set_NativeOfficeStandardPDFA(int on) { m_option.NativeOfficeStandardPDFA = on; }
int CVisioPrintJobEx::Get_NativeOfficeDocStructureTags() const { return m_option.NativeOfficeDocStructureTags; }
void CVisioPrintJobEx::Set_NativeOfficeDocStructureTags(int on) { m_option.NativeOfficeDocStructureTags = on; }
int CVisioPrintJobEx::Get_IncludeDocProps() const { return m_option.IncludeDocProps; }
void CVisioPrintJobEx::Set_IncludeDocProps(int on) { m_option.IncludeDocProps = on; }
int CVisioPrintJobEx::Get_OptimizeForScreen() const { return m_option.OptimizeForScreen; }
void CVisioPrintJobEx::Set_OptimizeForScreen(int on) { m_option.OptimizeForScreen = on; }
int CVisioPrintJobEx::Get_ConvertHyperlinks() const { return m_option.ConvertHyperlinks; }
void CVisioPrintJobEx::Set_ConvertHyperlinks(int on) { m_option.ConvertHyperlinks = on; }
long CVisioPrintJobEx::Get_VisioTimeout() const { return m_option.VisioTimeout; }
void CVisioPrintJobEx::Set_VisioTimeout(long ms) { m_option.VisioTimeout = NonNegative(ms); }

void* CVisioPrintJobEx::GetCustomInfo() { return &m_option; }
std::size_t CVisioPrintJobEx::GetCustomInfoSize() const { return sizeof m_option; }
prnPrintJobType CVisioPrintJobEx::GetTypeOfConverter(const wchar_t*) { return prnJobVisioEx; }
bool CVisioPrintJobEx::IsInteractiveUserSession(prnPrintJobType) const { return false; }

}  // namespace zav::ornivex::printer
