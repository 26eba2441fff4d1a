#include <zavprnlib/word_print_job.h>

#include "core/errors.h"
#include "core/text.h"
#include "framework/job_type.h"
#include "office/word/word_converter.h"

namespace zav::ornivex::printer {
namespace {

constexpr std::int32_t kDefaultAddInTimeoutMs = 120'000;

}  // namespace

_t_WordOption::_t_WordOption() = default;
_t_WordOption::_t_WordOption(const _t_WordOption&) = default;
_t_WordOption& _t_WordOption::operator=(const _t_WordOption&) = default;

CWordPrintJob::CWordPrintJob(const ZAVPRODUCTINFO* productInfo) : CPrintJob{productInfo} {
    m_option.AddInTimeout = kDefaultAddInTimeoutMs;
    m_option.InteractiveUserSession = WordNeedsInteractiveSession();
}

CWordPrintJob::CWordPrintJob(const CWordPrintJob&) = default;
CWordPrintJob& CWordPrintJob::operator=(const CWordPrintJob&) = default;
CWordPrintJob::~CWordPrintJob() = default;

int CWordPrintJob::Get_ConvertHyperlinks() { return (m_option.LinkFlags & _t_WordOption::ConvertHyperlinks) != 0; }
int CWordPrintJob::Get_ConvertBookmarks() { return (m_option.LinkFlags & _t_WordOption::ConvertBookmarks) != 0; }

void CWordPrintJob::Set_ConvertHyperlinks(int on) {
    m_option.LinkFlags = on ? m_option.LinkFlags | _t_WordOption::ConvertHyperlinks : 0;
}

void CWordPrintJob::Set_ConvertBookmarks(int on) {
    m_option.LinkFlags &= ~_t_WordOption::ConvertBookmarks;
    if (on) m_option.LinkFlags |= _t_WordOption::ConvertBookmarks | _t_WordOption::ConvertHyperlinks;
}

const wchar_t* CWordPrintJob::Get_BookmarkDepth() { return m_option.BookmarkDepth; }

void CWordPrintJob::Set_BookmarkDepth(const wchar_t* stylesAndLevels) {
    CopyText(m_option.BookmarkDepth, TextOrEmpty(stylesAndLevels));
}

long CWordPrintJob::Get_AddInTimeout() { return m_option.AddInTimeout; }
void CWordPrintJob::Set_AddInTimeout(long ms) { m_option.AddInTimeout = NonNegative(ms); }

void CWordPrintJob::Set_DocumentPassword(const wchar_t* password) {
    CopyText(m_option.DocumentPassword, TextOrEmpty(password));
}

void CWordPrintJob::Set_PaperOrientation(prnPaperOrientation orientation) {
    m_option.PaperOrientation = InRange(orientation, prnOrientationPortrait, prnOrientationLandscape);
}

void CWordPrintJob::Set_PaperSize(prnMsoPaperSize paper) {
    m_option.PaperSize = InRange(paper, prnMsoPaper10x14, prnMsoPaperCustom);
}

void CWordPrintJob::Set_MarginLeft(double inches) { m_option.MarginLeft = NonNegative(inches); }
void CWordPrintJob::Set_MarginTop(double inches) { m_option.MarginTop = NonNegative(inches); }
void CWordPrintJob::Set_MarginRight(double inches) { m_option.MarginRight = NonNegative(inches); }
void CWordPrintJob::Set_MarginBottom(double inches) { m_option.MarginBottom = NonNegative(inches); }

void CWordPrintJob::Set_PageWidth(double inches) {
    m_option.PageWidth = NonNegative(inches);
    m_option.PaperSize = prnMsoPaperCustom;
}

void CWordPrintJob::Set_PageHeight(double inches) {
    m_option.PageHeight = NonNegative(inches);
    m_option.PaperSize = prnMsoPaperCustom;
}

int CWordPrintJob::Get_EnableAutoMacros() { return m_option.EnableAutoMacros; }
void CWordPrintJob::Set_EnableAutoMacros(int on) { m_option.EnableAutoMacros = on; }
int CWordPrintJob::Get_PrintInBackground() { return m_option.PrintInBackground; }
void CWordPrintJob::Set_PrintInBackground(int on) { m_option.PrintInBackground = on; }
int CWordPrintJob::Get_PrintRevisions() { return m_option.PrintRevisions; }
void CWordPrintJob::Set_PrintRevisions(int on) { m_option.PrintRevisions = on; }
prnRevisionMode CWordPrintJob::Get_RevisionMode() { return m_option.RevisionMode; }
void CWordPrintJob::Set_RevisionMode(prnRevisionMode mode) { m_option.RevisionMode = mode; }
int CWordPrintJob::Get_OpenAndRepair() { return m_option.OpenAndRepair; }
void CWordPrintJob::Set_OpenAndRepair(int on) { m_option.OpenAndRepair = on; }
int CWordPrintJob::Get_ReadOnly() { return m_option.ReadOnly; }
void CWordPrintJob::Set_ReadOnly(int on) { m_option.ReadOnly = on; }
int CWordPrintJob::Get_FitInvalidMargins() { return m_option.FitInvalidMargins; }
void CWordPrintJob::Set_FitInvalidMargins(int on) { m_option.FitInvalidMargins = on; }
int CWordPrintJob::Get_InteractiveUserSession() const { return m_option.InteractiveUserSession; }
void CWordPrintJob::Set_InteractiveUserSession(int on) { m_option.InteractiveUserSession = on; }
int CWordPrintJob::Get_HighQualityModeForGraphics() const { return m_option.HighQualityModeForGraphics; }
void CWordPrintJob::Set_HighQualityModeForGraphics(int on) { m_option.HighQualityModeForGraphics = on; }

void* CWordPrintJob::GetCustomInfo() { return &m_option; }
std::size_t CWordPrintJob::GetCustomInfoSize() const { return sizeof m_option; }
prnPrintJobType CWordPrintJob::GetTypeOfConverter(const wchar_t*) { return prnJobWord; }
IConverter* CWordPrintJob::GetNewConverter(const wchar_t*) { return NewConverter<CWordConverter>(); }
bool CWordPrintJob::IsInteractiveUserSession(prnPrintJobType) const { return m_option.InteractiveUserSession != 0; }

}  // namespace zav::ornivex::printer
