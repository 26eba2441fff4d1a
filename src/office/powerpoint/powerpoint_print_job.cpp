#include <zavprnlib/powerpoint_print_job.h>

#include "core/errors.h"
#include "office/office_flow.h"
#include "office/powerpoint/powerpoint_converter.h"

namespace zav::ornivex::printer {

PowerPointOption::PowerPointOption() = default;
PowerPointOption::PowerPointOption(const PowerPointOption&) = default;
PowerPointOption& PowerPointOption::operator=(const PowerPointOption&) = default;

PowerPointOptionEx::PowerPointOptionEx() = default;
PowerPointOptionEx::PowerPointOptionEx(const PowerPointOptionEx&) = default;
PowerPointOptionEx& PowerPointOptionEx::operator=(const PowerPointOptionEx&) = default;

CPowerPointPrintJob::CPowerPointPrintJob(const ZAVPRODUCTINFO* productInfo) : CPrintJob{productInfo} {
    m_option.QueueWaitTimeout = GetDefaultQueueWaitTimeout();
}
CPowerPointPrintJob::CPowerPointPrintJob(const CPowerPointPrintJob&) = default;
CPowerPointPrintJob& CPowerPointPrintJob::operator=(const CPowerPointPrintJob&) = default;
CPowerPointPrintJob::~CPowerPointPrintJob() = default;

long CPowerPointPrintJob::GetDefaultQueueWaitTimeout() { return kDefaultQueueWaitMs; }

prnPpColorType CPowerPointPrintJob::Get_PrintColorType() const { return m_option.PrintColorType; }
void CPowerPointPrintJob::Set_PrintColorType(prnPpColorType type) {
    m_option.PrintColorType = InRange(type, prnPpColor, prnPpPureBlackAndWhite);
}
prnPpOutputType CPowerPointPrintJob::Get_OutputType() const { return m_option.OutputType; }
void CPowerPointPrintJob::Set_OutputType(prnPpOutputType type) { m_option.OutputType = type; }
prnPpHandoutOrder CPowerPointPrintJob::Get_HandoutOrder() const { return m_option.HandoutOrder; }
void CPowerPointPrintJob::Set_HandoutOrder(prnPpHandoutOrder order) { m_option.HandoutOrder = order; }
int CPowerPointPrintJob::Get_FrameSlides() const { return m_option.FrameSlides; }
void CPowerPointPrintJob::Set_FrameSlides(int on) { m_option.FrameSlides = on; }
int CPowerPointPrintJob::Get_EnableMacros() const { return m_option.EnableMacros; }
void CPowerPointPrintJob::Set_EnableMacros(int on) { m_option.EnableMacros = on; }
int CPowerPointPrintJob::Get_EnableConversionRequestQueueing() const {
    return m_option.EnableConversionRequestQueueing;
}
void CPowerPointPrintJob::Set_EnableConversionRequestQueueing(int on) { m_option.EnableConversionRequestQueueing = on; }
long CPowerPointPrintJob::Get_QueueWaitTimeout() const { return m_option.QueueWaitTimeout; }
void CPowerPointPrintJob::Set_QueueWaitTimeout(long ms) { m_option.QueueWaitTimeout = NonNegative(ms); }

int CPowerPointPrintJob::Get_FitToPage() const { return m_option.FitToPage; }
void CPowerPointPrintJob::Set_FitToPage(int on) { m_option.FitToPage = on; }
int CPowerPointPrintJob::Get_InteractiveUserSession() const { return m_option.InteractiveUserSession; }
void CPowerPointPrintJob::Set_InteractiveUserSession(int on) { m_option.InteractiveUserSession = on; }
int CPowerPointPrintJob::Get_HighQualityModeForGraphics() const { return m_option.HighQualityModeForGraphics; }
void CPowerPointPrintJob::Set_HighQualityModeForGraphics(int on) { m_option.HighQualityModeForGraphics = on; }

void* CPowerPointPrintJob::GetCustomInfo() { return &m_option; }
std::size_t CPowerPointPrintJob::GetCustomInfoSize() const { return sizeof m_option; }
prnPrintJobType CPowerPointPrintJob::GetTypeOfConverter(const wchar_t*) { return prnJobPowerPoint; }
IConverter* CPowerPointPrintJob::GetNewConverter(const wchar_t*) { return NewConverter<CPowerPointConverter>(); }
bool CPowerPointPrintJob::IsInteractiveUserSession(prnPrintJobType) const {
    return m_option.InteractiveUserSession != 0;
}

CPowerPointPrintJobEx::CPowerPointPrintJobEx(const ZAVPRODUCTINFO* productInfo) : CPrintJob{productInfo} {}
CPowerPointPrintJobEx::CPowerPointPrintJobEx(const CPowerPointPrintJobEx&) = default;
CPowerPointPrintJobEx& CPowerPointPrintJobEx::operator=(const CPowerPointPrintJobEx&) = default;
CPowerPointPrintJobEx::~CPowerPointPrintJobEx() = default;

prnPpColorType CPowerPointPrintJobEx::Get_PrintColorType() const { return m_option.PrintColorType; }
void CPowerPointPrintJobEx::Set_PrintColorType(prnPpColorType type) {
    m_option.PrintColorType = InRange(type, prnPpColor, prnPpPureBlackAndWhite);
}
prnPpOutputType CPowerPointPrintJobEx::Get_OutputType() const { return m_option.OutputType; }
void CPowerPointPrintJobEx::Set_OutputType(prnPpOutputType type) { m_option.OutputType = type; }
prnPpHandoutOrder CPowerPointPrintJobEx::Get_HandoutOrder() const { return m_option.HandoutOrder; }
void CPowerPointPrintJobEx::Set_HandoutOrder(prnPpHandoutOrder order) { m_option.HandoutOrder = order; }
int CPowerPointPrintJobEx::Get_FrameSlides() const { return m_option.FrameSlides; }
void CPowerPointPrintJobEx::Set_FrameSlides(int on) { m_option.FrameSlides = on; }
int CPowerPointPrintJobEx::Get_EnableMacros() const { return m_option.EnableMacros; }
void CPowerPointPrintJobEx::Set_EnableMacros(int on) { m_option.EnableMacros = on; }
int CPowerPointPrintJobEx::Get_EnableConversionRequestQueueing() const {
    return m_option.EnableConversionRequestQueueing;
}
void CPowerPointPrintJobEx::Set_EnableConversionRequestQueueing(int on) {
    m_option.EnableConversionRequestQueueing = on;
}
long CPowerPointPrintJobEx::Get_QueueWaitTimeout() const { return m_option.QueueWaitTimeout; }
void CPowerPointPrintJobEx::Set_QueueWaitTimeout(long ms) { m_option.QueueWaitTimeout = NonNegative(ms); }

int CPowerPointPrintJobEx::Get_NativeOfficePDF() const { return m_option.NativeOfficePDF; }
void CPowerPointPrintJobEx::Set_NativeOfficePDF(int on) { m_option.NativeOfficePDF = on; }
int CPowerPointPrintJobEx::Get_IncludeDocProps() const { return m_option.IncludeDocProps; }
void CPowerPointPrintJobEx::Set_IncludeDocProps(int on) { m_option.IncludeDocProps = on; }
int CPowerPointPrintJobEx::Get_NativeOfficeDocStructureTags() const { return m_option.NativeOfficeDocStructureTags; }
void CPowerPointPrintJobEx::Set_NativeOfficeDocStructureTags(int on) { m_option.NativeOfficeDocStructureTags = on; }
int CPowerPointPrintJobEx::Get_BitmapNonEmbeddableFonts() const { return m_option.BitmapNonEmbeddableFonts; }
void CPowerPointPrintJobEx::Set_BitmapNonEmbeddableFonts(int on) { m_option.BitmapNonEmbeddableFonts = on; }
int CPowerPointPrintJobEx::Get_NativeOfficeStandardPDFA() const { return m_option.NativeOfficeStandardPDFA; }
void CPowerPointPrintJobEx::Set_NativeOfficeStandardPDFA(int on) { m_option.NativeOfficeStandardPDFA = on; }
int CPowerPointPrintJobEx::Get_OptimizeForScreen() const { return m_option.OptimizeForScreen; }
void CPowerPointPrintJobEx::Set_OptimizeForScreen(int on) { m_option.OptimizeForScreen = on; }
int CPowerPointPrintJobEx::Get_ConvertHyperlinks() const { return m_option.ConvertHyperlinks; }
void CPowerPointPrintJobEx::Set_ConvertHyperlinks(int on) { m_option.ConvertHyperlinks = on; }
long CPowerPointPrintJobEx::Get_PowerPointTimeout() const { return m_option.PowerPointTimeout; }
void CPowerPointPrintJobEx::Set_PowerPointTimeout(long ms) { m_option.PowerPointTimeout = NonNegative(ms); }

void* CPowerPointPrintJobEx::GetCustomInfo() { return &m_option; }
std::size_t CPowerPointPrintJobEx::GetCustomInfoSize() const { return sizeof m_option; }
prnPrintJobType CPowerPointPrintJobEx::GetTypeOfConverter(const wchar_t*) { return prnJobPowerPointEx; }
bool CPowerPointPrintJobEx::IsInteractiveUserSession(prnPrintJobType) const { return false; }

}  // namespace zav::ornivex::printer
