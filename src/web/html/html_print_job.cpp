#include <zavprnlib/html_print_job.h>

#include "core/errors.h"
#include "core/text.h"
#include "web/html/html_converter.h"

namespace zav::ornivex::printer {
namespace {

template <std::size_t Capacity>
void StoreWhole(wchar_t (&field)[Capacity], const wchar_t* text) {
    RequireArgument(text && std::wstring_view{text}.size() < Capacity);
    CopyText(field, text);
}

}  // namespace

_t_HTMLOption::_t_HTMLOption() = default;
_t_HTMLOption::_t_HTMLOption(const _t_HTMLOption&) = default;
_t_HTMLOption& _t_HTMLOption::operator=(const _t_HTMLOption&) = default;

CHTMLPrintJob::CHTMLPrintJob(const ZAVPRODUCTINFO* productInfo) : CPrintJob{productInfo} {}
CHTMLPrintJob::CHTMLPrintJob(const CHTMLPrintJob&) = default;
CHTMLPrintJob& CHTMLPrintJob::operator=(const CHTMLPrintJob&) = default;
CHTMLPrintJob::~CHTMLPrintJob() = default;

void CHTMLPrintJob::Set_PageWidth(double inches) { m_option.PageWidth = NonNegative(inches); }
void CHTMLPrintJob::Set_PageHeight(double inches) { m_option.PageHeight = NonNegative(inches); }
double CHTMLPrintJob::Get_MarginLeft() const { return m_option.MarginLeft; }
void CHTMLPrintJob::Set_MarginLeft(double inches) { m_option.MarginLeft = inches; }
double CHTMLPrintJob::Get_MarginTop() const { return m_option.MarginTop; }
void CHTMLPrintJob::Set_MarginTop(double inches) { m_option.MarginTop = inches; }
double CHTMLPrintJob::Get_MarginRight() const { return m_option.MarginRight; }
void CHTMLPrintJob::Set_MarginRight(double inches) { m_option.MarginRight = inches; }
double CHTMLPrintJob::Get_MarginBottom() const { return m_option.MarginBottom; }
void CHTMLPrintJob::Set_MarginBottom(double inches) { m_option.MarginBottom = inches; }

long CHTMLPrintJob::Get_WaitTimeAfterPageIsLoaded() const { return m_option.WaitTimeAfterPageIsLoaded; }
void CHTMLPrintJob::Set_WaitTimeAfterPageIsLoaded(long ms) { m_option.WaitTimeAfterPageIsLoaded = NonNegative(ms); }
int CHTMLPrintJob::Get_PrintBGColor() const { return m_option.PrintBGColor; }
void CHTMLPrintJob::Set_PrintBGColor(int on) { m_option.PrintBGColor = on; }
int CHTMLPrintJob::Get_PrintView() const { return m_option.PrintBGColor; }
void CHTMLPrintJob::Set_PrintView(int on) { m_option.PrintBGColor = on; }

void CHTMLPrintJob::Set_HTTPUsername(const wchar_t* name) { StoreWhole(m_option.HTTPUsername, name); }
void CHTMLPrintJob::Set_HTTPPassword(const wchar_t* password) { StoreWhole(m_option.HTTPPassword, password); }

void* CHTMLPrintJob::GetCustomInfo() { return &m_option; }
std::size_t CHTMLPrintJob::GetCustomInfoSize() const { return sizeof m_option; }
prnPrintJobType CHTMLPrintJob::GetTypeOfConverter(const wchar_t*) { return prnJobHTML; }
bool CHTMLPrintJob::IsInteractiveUserSession(prnPrintJobType) const { return false; }
IConverter* CHTMLPrintJob::GetNewConverter(const wchar_t*) {
    return NewConverter<CHTMLConverter>(GetSetting(), GetDigitalIDPassword());
}

}  // namespace zav::ornivex::printer
