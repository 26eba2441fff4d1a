#include <zavprnlib/publisher_print_job.h>

#include "core/errors.h"
#include "office/publisher/publisher_converter.h"

namespace zav::ornivex::printer {

PublisherOption::PublisherOption() = default;
PublisherOption::PublisherOption(const PublisherOption&) = default;
PublisherOption& PublisherOption::operator=(const PublisherOption&) = default;

PublisherOptionEx::PublisherOptionEx() = default;
PublisherOptionEx::PublisherOptionEx(const PublisherOptionEx&) = default;
PublisherOptionEx& PublisherOptionEx::operator=(const PublisherOptionEx&) = default;

CPublisherPrintJob::CPublisherPrintJob(const ZAVPRODUCTINFO* productInfo) : CPrintJob{productInfo} {}
CPublisherPrintJob::CPublisherPrintJob(const CPublisherPrintJob&) = default;
CPublisherPrintJob& CPublisherPrintJob::operator=(const CPublisherPrintJob&) = default;
CPublisherPrintJob::~CPublisherPrintJob() = default;

prnPbPrintGraphics CPublisherPrintJob::Get_PrintGraphics() const { return m_option.PrintGraphics; }
void CPublisherPrintJob::Set_PrintGraphics(prnPbPrintGraphics graphics) { m_option.PrintGraphics = graphics; }
int CPublisherPrintJob::Get_InteractiveUserSession() const { return m_option.InteractiveUserSession; }
void CPublisherPrintJob::Set_InteractiveUserSession(int on) { m_option.InteractiveUserSession = on; }
int CPublisherPrintJob::Get_EnableMacros() const { return m_option.EnableMacros; }
void CPublisherPrintJob::Set_EnableMacros(int on) { m_option.EnableMacros = on; }

void* CPublisherPrintJob::GetCustomInfo() { return &m_option; }
std::size_t CPublisherPrintJob::GetCustomInfoSize() const { return sizeof m_option; }
prnPrintJobType CPublisherPrintJob::GetTypeOfConverter(const wchar_t*) { return prnJobPublisher; }
IConverter* CPublisherPrintJob::GetNewConverter(const wchar_t*) { return NewConverter<CPublisherConverter>(); }
bool CPublisherPrintJob::IsInteractiveUserSession(prnPrintJobType) const {
    return m_option.InteractiveUserSession != 0;
}

CPublisherPrintJobEx::CPublisherPrintJobEx(const ZAVPRODUCTINFO* productInfo) : CPrintJob{productInfo} {}
CPublisherPrintJobEx::CPublisherPrintJobEx(const CPublisherPrintJobEx&) = default;
CPublisherPrintJobEx& CPublisherPrintJobEx::operator=(const CPublisherPrintJobEx&) = default;
CPublisherPrintJobEx::~CPublisherPrintJobEx() = default;

int CPublisherPrintJobEx::Get_NativeOfficePDF() const { return m_option.NativeOfficePDF; }
void CPublisherPrintJobEx::Set_NativeOfficePDF(int on) { m_option.NativeOfficePDF = on; }
int CPublisherPrintJobEx::Get_IncludeDocProps() const { return m_option.IncludeDocProps; }
void CPublisherPrintJobEx::Set_IncludeDocProps(int on) { m_option.IncludeDocProps = on; }
int CPublisherPrintJobEx::Get_NativeOfficeDocStructureTags() const { return m_option.NativeOfficeDocStructureTags; }
void CPublisherPrintJobEx::Set_NativeOfficeDocStructureTags(int on) { m_option.NativeOfficeDocStructureTags = on; }
int CPublisherPrintJobEx::Get_BitmapNonEmbeddableFonts() const { return m_option.BitmapNonEmbeddableFonts; }
void CPublisherPrintJobEx::Set_BitmapNonEmbeddableFonts(int on) { m_option.BitmapNonEmbeddableFonts = on; }
int CPublisherPrintJobEx::Get_NativeOfficeStandardPDFA() const { return m_option.NativeOfficeStandardPDFA; }
void CPublisherPrintJobEx::Set_NativeOfficeStandardPDFA(int on) { m_option.NativeOfficeStandardPDFA = on; }
int CPublisherPrintJobEx::Get_ConvertHyperlinks() const { return m_option.ConvertHyperlinks; }
void CPublisherPrintJobEx::Set_ConvertHyperlinks(int on) { m_option.ConvertHyperlinks = on; }
long CPublisherPrintJobEx::Get_PublisherTimeout() const { return m_option.PublisherTimeout; }
void CPublisherPrintJobEx::Set_PublisherTimeout(long ms) { m_option.PublisherTimeout = NonNegative(ms); }
int CPublisherPrintJobEx::Get_EnableMacros() const { return m_option.EnableMacros; }
void CPublisherPrintJobEx::Set_EnableMacros(int on) { m_option.EnableMacros = on; }

void* CPublisherPrintJobEx::GetCustomInfo() { return &m_option; }
std::size_t CPublisherPrintJobEx::GetCustomInfoSize() const { return sizeof m_option; }
prnPrintJobType CPublisherPrintJobEx::GetTypeOfConverter(const wchar_t*) { return prnJobPublisherEx; }
bool CPublisherPrintJobEx::IsInteractiveUserSession(prnPrintJobType) const { return false; }

}  // namespace zav::ornivex::printer
