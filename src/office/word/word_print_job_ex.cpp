#include <zavprnlib/word_print_job_ex.h>

#include "core/errors.h"
#include "core/text.h"

namespace zav::ornivex::printer {

_t_WordOptionEx::_t_WordOptionEx() = default;
_t_WordOptionEx::_t_WordOptionEx(const _t_WordOptionEx&) = default;
_t_WordOptionEx& _t_WordOptionEx::operator=(const _t_WordOptionEx&) = default;

CWordPrintJobEx::CWordPrintJobEx(const ZAVPRODUCTINFO* productInfo) : CPrintJob{productInfo} {}
CWordPrintJobEx::CWordPrintJobEx(const CWordPrintJobEx&) = default;
CWordPrintJobEx& CWordPrintJobEx::operator=(const CWordPrintJobEx&) = default;
CWordPrintJobEx::~CWordPrintJobEx() = default;

int CWordPrintJobEx::Get_ConvertHyperlinks() { return m_option.ConvertHyperlinks; }
void CWordPrintJobEx::Set_ConvertHyperlinks(int on) { m_option.ConvertHyperlinks = on; }
prnBookmarks CWordPrintJobEx::Get_ConvertBookmarks() { return m_option.ConvertBookmarks; }
void CWordPrintJobEx::Set_ConvertBookmarks(prnBookmarks source) { m_option.ConvertBookmarks = source; }

void CWordPrintJobEx::Set_DocumentPassword(const wchar_t* password) {
    CopyText(m_option.DocumentPassword, TextOrEmpty(password));
}

void CWordPrintJobEx::Set_PaperOrientation(prnPaperOrientation orientation) {
    m_option.PaperOrientation = InRange(orientation, prnOrientationPortrait, prnOrientationLandscape);
}

void CWordPrintJobEx::Set_PaperSize(prnMsoPaperSize paper) {
    m_option.PaperSize = InRange(paper, prnMsoPaper10x14, prnMsoPaperCustom);
}

void CWordPrintJobEx::Set_MarginLeft(double inches) { m_option.MarginLeft = NonNegative(inches); }
void CWordPrintJobEx::Set_MarginTop(double inches) { m_option.MarginTop = NonNegative(inches); }
void CWordPrintJobEx::Set_MarginRight(double inches) { m_option.MarginRight = NonNegative(inches); }
void CWordPrintJobEx::Set_MarginBottom(double inches) { m_option.MarginBottom = NonNegative(inches); }

void CWordPrintJobEx::Set_PageWidth(double inches) {
    m_option.PageWidth = NonNegative(inches);
    m_option.PaperSize = prnMsoPaperCustom;
}

void CWordPrintJobEx::Set_PageHeight(double inches) {
    m_option.PageHeight = NonNegative(inches);
    m_option.PaperSize = prnMsoPaperCustom;
}

int CWordPrintJobEx::Get_EnableAutoMacros() { return m_option.EnableAutoMacros; }
void CWordPrintJobEx::Set_EnableAutoMacros(int on) { m_option.EnableAutoMacros = on; }
int CWordPrintJobEx::Get_OpenAndRepair() { return m_option.OpenAndRepair; }
void CWordPrintJobEx::Set_OpenAndRepair(int on) { m_option.OpenAndRepair = on; }
int CWordPrintJobEx::Get_ReadOnly() { return m_option.ReadOnly; }
void CWordPrintJobEx::Set_ReadOnly(int on) { m_option.ReadOnly = on; }
int CWordPrintJobEx::Get_InteractiveUserSession() const { return m_option.InteractiveUserSession; }
void CWordPrintJobEx::Set_InteractiveUserSession(int on) { m_option.InteractiveUserSession = on; }
int CWordPrintJobEx::Get_OptimizeForScreen() const { return m_option.OptimizeForScreen; }
void CWordPrintJobEx::Set_OptimizeForScreen(int on) { m_option.OptimizeForScreen = on; }
int CWordPrintJobEx::Get_IncludeDocProps() const { return m_option.IncludeDocProps; }
void CWordPrintJobEx::Set_IncludeDocProps(int on) { m_option.IncludeDocProps = on; }
int CWordPrintJobEx::Get_IncludeDocumentMarkups() const { return m_option.IncludeDocumentMarkups; }
void CWordPrintJobEx::Set_IncludeDocumentMarkups(int on) { m_option.IncludeDocumentMarkups = on; }
prnRevisionMode CWordPrintJobEx::Get_RevisionMode() { return m_option.RevisionMode; }
void CWordPrintJobEx::Set_RevisionMode(prnRevisionMode mode) { m_option.RevisionMode = mode; }
int CWordPrintJobEx::Get_BitmapNonEmbeddableFonts() const { return m_option.BitmapNonEmbeddableFonts; }
void CWordPrintJobEx::Set_BitmapNonEmbeddableFonts(int on) { m_option.BitmapNonEmbeddableFonts = on; }
int CWordPrintJobEx::Get_NativeOfficePDF() const { return m_option.NativeOfficePDF; }
void CWordPrintJobEx::Set_NativeOfficePDF(int on) { m_option.NativeOfficePDF = on; }
int CWordPrintJobEx::Get_NativeOfficeStandardPDFA() const { return m_option.NativeOfficeStandardPDFA; }
void CWordPrintJobEx::Set_NativeOfficeStandardPDFA(int on) { m_option.NativeOfficeStandardPDFA = on; }
int CWordPrintJobEx::Get_NativeOfficeDocStructureTags() const { return m_option.NativeOfficeDocStructureTags; }
void CWordPrintJobEx::Set_NativeOfficeDocStructureTags(int on) { m_option.NativeOfficeDocStructureTags = on; }
long CWordPrintJobEx::Get_WordTimeout() { return m_option.WordTimeout; }
void CWordPrintJobEx::Set_WordTimeout(long ms) { m_option.WordTimeout = NonNegative(ms); }

void* CWordPrintJobEx::GetCustomInfo() { return &m_option; }
std::size_t CWordPrintJobEx::GetCustomInfoSize() const { return sizeof m_option; }
prnPrintJobType CWordPrintJobEx::GetTypeOfConverter(const wchar_t*) { return prnJobWordEx; }
bool CWordPrintJobEx::IsInteractiveUserSession(prnPrintJobType) const { return m_option.InteractiveUserSession != 0; }

}  // namespace zav::ornivex::printer
