#include <zavprnlib/print_job.h>
#include <zavprnlib/print_job_info.h>

#include "core/errors.h"
#include "core/guid.h"
#include "core/text.h"
#include "framework/job_deletion_watch.h"
#include "framework/job_type.h"
#include "monitor/print_events.h"
#include "monitor/print_monitor_base.h"
#include "system/folders.h"
#include "system/temp_files.h"

namespace zav::ornivex::printer {
namespace {

template <class MakeName>
bool FillWithName(wchar_t* buffer, unsigned long size, MakeName makeName) {
    if (!buffer || size == 0) return false;
    std::fill_n(buffer, size, L'\0');
    return Attempt([&] { makeName().copy(buffer, size - 1); });
}

}  // namespace

CPrintJob::CPrintJob(const ZAVPRODUCTINFO* productInfo) : m_state{*NotNull(productInfo)} {}

CPrintJob::CPrintJob(const CPrintJob& other) : IPrinterEventListener{other}, m_state{other.m_state} { *this = other; }

CPrintJob& CPrintJob::operator=(const CPrintJob& other) {
    // Assigned in place where possible, as the client may hold the pointer that GetSetting gave it.
    if (m_setting && other.m_setting) {
        *m_setting = *other.m_setting;
    } else {
        m_setting = other.m_setting ? std::make_unique<CPDFSetting>(*other.m_setting) : nullptr;
    }
    m_state = other.m_state;
    return *this;
}

CPrintJob::~CPrintJob() { JobDeletionWatch::MarkJobDeleted(*this); }

prnConversionResult CPrintJob::GetConversionResult() const { return m_state.conversionResult; }
const wchar_t* CPrintJob::GetConversionResultMessage() const { return MapConversionResultValue(GetConversionResult()); }
prnPrinterResult CPrintJob::GetPrinterResult() const { return m_state.printerResult; }
const wchar_t* CPrintJob::GetPrinterResultMessage() const { return MapPrinterResultValue(GetPrinterResult()); }

CPDFSetting* CPrintJob::GetSetting() {
    if (!m_setting) m_setting.reset(CPDFSetting::GetNewInstance(&m_state.productInfo));
    return m_setting.get();
}

void CPrintJob::SetEventListener(IPrinterEventListener* listener) { m_state.listener = listener; }

long CPrintJob::GetInitializationTimeout() const { return m_state.initializationTimeout; }
void CPrintJob::SetInitializationTimeout(long ms) { m_state.initializationTimeout = NonNegative(ms); }
long CPrintJob::GetPageConversionTimeout() const { return m_state.pageConversionTimeout; }
void CPrintJob::SetPageConversionTimeout(long ms) { m_state.pageConversionTimeout = NonNegative(ms); }
long CPrintJob::GetFileConversionTimeout() const { return m_state.fileConversionTimeout; }
void CPrintJob::SetFileConversionTimeout(long ms) { m_state.fileConversionTimeout = NonNegative(ms); }

void CPrintJob::SetPageFrom(long page) { m_state.pageFrom = page; }
void CPrintJob::SetPageTo(long page) { m_state.pageTo = page; }

int CPrintJob::GetMakeTempCopyOfInput() const { return m_state.makeTempCopyOfInput; }
void CPrintJob::SetMakeTempCopyOfInput(int on) { m_state.makeTempCopyOfInput = on; }
int CPrintJob::GetPrintInSeparateThread() const { return m_state.printInSeparateThread; }
void CPrintJob::SetPrintInSeparateThread(int on) { m_state.printInSeparateThread = on; }

prnOfficePreference CPrintJob::GetOfficePreference() const { return m_state.officePreference; }
void CPrintJob::SetOfficePreference(prnOfficePreference preference) { m_state.officePreference = preference; }
prnWebBrowserPreference CPrintJob::GetWebBrowserPreference() const { return m_state.webBrowserPreference; }
void CPrintJob::SetWebBrowserPreference(prnWebBrowserPreference preference) {
    m_state.webBrowserPreference = preference;
}

void CPrintJob::SetSignatureDigitalIDPassword(const wchar_t* password) {
    CopyText(m_state.digitalIdPassword, NotNull(password));
}
const wchar_t* CPrintJob::GetDigitalIDPassword() const { return m_state.digitalIdPassword; }
void CPrintJob::SetBannerMessage(const wchar_t* message) { CopyText(m_state.bannerMessage, NotNull(message)); }
const wchar_t* CPrintJob::GetBannerMessage() const { return m_state.bannerMessage; }

prnMonitorResponse CPrintJob::OnPrinterInit(unsigned long jobId, CPrintJobInfo* info) {
    return ValueOr(prnMonitorContinue, [&] {
        if (m_setting) *NotNull(info)->GetPDFSetting() = *m_setting;
        return _ProcessInitAndUpdateEvent(jobId, info);
    });
}

prnMonitorResponse CPrintJob::OnPrinterUpdate(unsigned long jobId, CPrintJobInfo* info) {
    return ValueOr(prnMonitorContinue, [&] { return _ProcessInitAndUpdateEvent(jobId, info); });
}

prnMonitorResponse CPrintJob::_ProcessInitAndUpdateEvent(unsigned long jobId, CPrintJobInfo* info) {
    const JobDeletionWatch deletion{*this};
    const prnMonitorResponse response =
        Ask(m_state.listener, &IPrinterEventListener::OnPrinterInit, jobId, NotNull(info));
    if (deletion.IsJobDeleted()) return response;
    info->SetDigitalIDPassword(GetDigitalIDPassword());
    if (*GetBannerMessage()) info->SetBannerMessage(GetBannerMessage());
    return response;
}

prnMonitorResponse CPrintJob::OnPrinterStart(unsigned long jobId) {
    return Ask(m_state.listener, &IPrinterEventListener::OnPrinterStart, jobId);
}

prnMonitorResponse CPrintJob::OnPageStart(unsigned long jobId, long page) {
    return Ask(m_state.listener, &IPrinterEventListener::OnPageStart, jobId, page);
}

prnMonitorResponse CPrintJob::OnPrinterEnd(unsigned long jobId, prnPrinterResult result) {
    m_state.printerResult = result;
    return Ask(m_state.listener, &IPrinterEventListener::OnPrinterEnd, jobId, result);
}

void* CPrintJob::GetCustomInfo() { return nullptr; }
std::size_t CPrintJob::GetCustomInfoSize() const { return 0; }
prnPrintJobType CPrintJob::GetTypeOfConverter(const wchar_t* input) { return GetCurrentPrintJobType(input); }

prnPrintJobType CPrintJob::GetCurrentPrintJobType(const wchar_t* input) const {
    return ChooseJobType(_GetFileType(input), GetOfficePreference(), GetWebBrowserPreference());
}

prnPrintJobType CPrintJob::GetPrintJobType(const wchar_t* input) {
    return ChooseJobType(_GetFileType(input), prnOfficePrint, prnBrowserIE);
}

bool CPrintJob::IsInteractiveUserSession(prnPrintJobType type) const {
    return type == prnJobWord && WordNeedsInteractiveSession();
}

void CPrintJob::SetUpPrintMonitorEventListener(CPrintMonitorBase* monitor, IPrinterEventListener* listener) {
    if (monitor) monitor->SetListener(listener);
}

unsigned int CPrintJob::GenerateTempFileName(wchar_t* buffer, unsigned long size) {
    unsigned number = 0;
    return FillWithName(buffer, size, [&] { return CreateTempFile(L"ONX", &number); }) ? number : 0;
}

bool CPrintJob::GenerateGuidTempFileName(const wchar_t* suffix, wchar_t* buffer, unsigned long size) {
    return FillWithName(buffer, size, [&] {
        return PathInFolder(GetWorkingFolder(), core::CGUID{}.GetText() + std::wstring{TextOrEmpty(suffix)});
    });
}

}  // namespace zav::ornivex::printer
