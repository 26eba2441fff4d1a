#include <zavprnlib/excel_print_job.h>

#include "core/errors.h"
#include "core/text.h"
#include "office/excel/excel_converter.h"
#include "office/excel/excel_page_setup.h"

namespace zav::ornivex::printer {
namespace {

long CheckedZoom(long percent) {
    return percent < 0 ? percent : InRange(percent, kSmallestExcelZoom, kLargestExcelZoom);
}

}  // namespace

ExcelOption::ExcelOption() = default;
ExcelOption::ExcelOption(const ExcelOption&) = default;
ExcelOption& ExcelOption::operator=(const ExcelOption&) = default;

ExcelOptionEx::ExcelOptionEx() = default;
ExcelOptionEx::ExcelOptionEx(const ExcelOptionEx&) = default;
ExcelOptionEx& ExcelOptionEx::operator=(const ExcelOptionEx&) = default;

CExcelPrintJob::CExcelPrintJob(const ZAVPRODUCTINFO* productInfo) : CPrintJob{productInfo} {}
CExcelPrintJob::CExcelPrintJob(const CExcelPrintJob&) = default;
CExcelPrintJob& CExcelPrintJob::operator=(const CExcelPrintJob&) = default;
CExcelPrintJob::~CExcelPrintJob() = default;

void CExcelPrintJob::Set_DocumentPassword(const wchar_t* password) {
    CopyText(m_option.DocumentPassword, NotNull(password));
}
int CExcelPrintJob::Get_PrintAllSheets() const { return m_option.PrintAllSheets; }
void CExcelPrintJob::Set_PrintAllSheets(int on) { m_option.PrintAllSheets = on; }
int CExcelPrintJob::Get_ReadOnly() const { return m_option.ReadOnly; }
void CExcelPrintJob::Set_ReadOnly(int on) { m_option.ReadOnly = on; }
int CExcelPrintJob::Get_EnableAutoMacros() const { return m_option.EnableAutoMacros; }
void CExcelPrintJob::Set_EnableAutoMacros(int on) { m_option.EnableAutoMacros = on; }

void CExcelPrintJob::Set_PaperOrientation(prnPaperOrientation orientation) {
    m_option.PaperOrientation = InRange(orientation, prnOrientationPortrait, prnOrientationLandscape);
}
void CExcelPrintJob::Set_PaperSize(prnMsoPaperSize paper) {
    m_option.PaperSize = InRange(paper, prnMsoPaper10x14, prnMsoPaperCustom);
}
void CExcelPrintJob::Set_MarginLeft(double inches) { m_option.MarginLeft = NonNegative(inches); }
void CExcelPrintJob::Set_MarginTop(double inches) { m_option.MarginTop = NonNegative(inches); }
void CExcelPrintJob::Set_MarginRight(double inches) { m_option.MarginRight = NonNegative(inches); }
void CExcelPrintJob::Set_MarginBottom(double inches) { m_option.MarginBottom = NonNegative(inches); }
void CExcelPrintJob::Set_Zoom(long percent) { m_option.Zoom = CheckedZoom(percent); }
void CExcelPrintJob::Set_FitToPagesTall(long pages) { m_option.FitToPagesTall = pages; }
void CExcelPrintJob::Set_FitToPagesWide(long pages) { m_option.FitToPagesWide = pages; }

int CExcelPrintJob::Get_InteractiveUserSession() const { return m_option.InteractiveUserSession; }
void CExcelPrintJob::Set_InteractiveUserSession(int on) { m_option.InteractiveUserSession = on; }
int CExcelPrintJob::Get_HighQualityModeForGraphics() const { return m_option.HighQualityModeForGraphics; }
void CExcelPrintJob::Set_HighQualityModeForGraphics(int on) { m_option.HighQualityModeForGraphics = on; }

void* CExcelPrintJob::GetCustomInfo() { return &m_option; }
std::size_t CExcelPrintJob::GetCustomInfoSize() const { return sizeof m_option; }
prnPrintJobType CExcelPrintJob::GetTypeOfConverter(const wchar_t*) { return prnJobExcel; }
IConverter* CExcelPrintJob::GetNewConverter(const wchar_t*) { return NewConverter<CExcelConverter>(); }
bool CExcelPrintJob::IsInteractiveUserSession(prnPrintJobType) const { return m_option.InteractiveUserSession != 0; }

CExcelPrintJobEx::CExcelPrintJobEx(const ZAVPRODUCTINFO* productInfo) : CPrintJob{productInfo} {}
CExcelPrintJobEx::CExcelPrintJobEx(const CExcelPrintJobEx&) = default;
CExcelPrintJobEx& CExcelPrintJobEx::operator=(const CExcelPrintJobEx&) = default;
CExcelPrintJobEx::~CExcelPrintJobEx() = default;

void CExcelPrintJobEx::Set_DocumentPassword(const wchar_t* password) {
    CopyText(m_option.DocumentPassword, NotNull(password));
}
int CExcelPrintJobEx::Get_PrintAllSheets() const { return m_option.PrintAllSheets; }
void CExcelPrintJobEx::Set_PrintAllSheets(int on) { m_option.PrintAllSheets = on; }
int CExcelPrintJobEx::Get_ReadOnly() const { return m_option.ReadOnly; }
void CExcelPrintJobEx::Set_ReadOnly(int on) { m_option.ReadOnly = on; }
int CExcelPrintJobEx::Get_EnableAutoMacros() const { return m_option.EnableAutoMacros; }
void CExcelPrintJobEx::Set_EnableAutoMacros(int on) { m_option.EnableAutoMacros = on; }

void CExcelPrintJobEx::Set_PaperOrientation(prnPaperOrientation orientation) {
    m_option.PaperOrientation = InRange(orientation, prnOrientationPortrait, prnOrientationLandscape);
}
void CExcelPrintJobEx::Set_PaperSize(prnMsoPaperSize paper) {
    m_option.PaperSize = InRange(paper, prnMsoPaper10x14, prnMsoPaperCustom);
}
void CExcelPrintJobEx::Set_MarginLeft(double inches) { m_option.MarginLeft = NonNegative(inches); }
void CExcelPrintJobEx::Set_MarginTop(double inches) { m_option.MarginTop = NonNegative(inches); }
void CExcelPrintJobEx::Set_MarginRight(double inches) { m_option.MarginRight = NonNegative(inches); }
void CExcelPrintJobEx::Set_MarginBottom(double inches) { m_option.MarginBottom = NonNegative(inches); }
void CExcelPrintJobEx::Set_Zoom(long percent) { m_option.Zoom = CheckedZoom(percent); }
void CExcelPrintJobEx::Set_FitToPagesTall(long pages) { m_option.FitToPagesTall = pages; }
void CExcelPrintJobEx::Set_FitToPagesWide(long pages) { m_option.FitToPagesWide = pages; }

int CExcelPrintJobEx::Get_NativeOfficePDF() const { return m_option.NativeOfficePDF; }
void CExcelPrintJobEx::Set_NativeOfficePDF(int on) { m_option.NativeOfficePDF = on; }
int CExcelPrintJobEx::Get_IncludeDocProps() const { return m_option.IncludeDocProps; }
void CExcelPrintJobEx::Set_IncludeDocProps(int on) { m_option.IncludeDocProps = on; }
int CExcelPrintJobEx::Get_IgnorePrintAreas() const { return m_option.IgnorePrintAreas; }
void CExcelPrintJobEx::Set_IgnorePrintAreas(int on) { m_option.IgnorePrintAreas = on; }
int CExcelPrintJobEx::Get_OptimizeForScreen() const { return m_option.OptimizeForScreen; }
void CExcelPrintJobEx::Set_OptimizeForScreen(int on) { m_option.OptimizeForScreen = on; }
int CExcelPrintJobEx::Get_ConvertHyperlinks() const { return m_option.ConvertHyperlinks; }
void CExcelPrintJobEx::Set_ConvertHyperlinks(int on) { m_option.ConvertHyperlinks = on; }
long CExcelPrintJobEx::Get_ExcelTimeout() const { return m_option.ExcelTimeout; }
void CExcelPrintJobEx::Set_ExcelTimeout(long ms) { m_option.ExcelTimeout = NonNegative(ms); }

void* CExcelPrintJobEx::GetCustomInfo() { return &m_option; }
std::size_t CExcelPrintJobEx::GetCustomInfoSize() const { return sizeof m_option; }
prnPrintJobType CExcelPrintJobEx::GetTypeOfConverter(const wchar_t*) { return prnJobExcelEx; }
bool CExcelPrintJobEx::IsInteractiveUserSession(prnPrintJobType) const { return false; }

}  // namespace zav::ornivex::printer
