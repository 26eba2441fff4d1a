#include <zavprnlib/print_job_info.h>

#include <cstring>
#include <cwchar>
#include <iterator>
#include <stdexcept>
#include <utility>

#include "core/errors.h"
#include "core/text.h"
#include "monitor/job_record_form.h"
#include "printer/dev_mode.h"
#include "printer/record_texts.h"
#include "system/processes.h"

namespace zav::ornivex::printer {
namespace {

// Both give whether the field has changed.

template <class Number>
bool ChangeNumber(Number& field, std::type_identity_t<Number> value) {
    return std::exchange(field, value) != value;
}

template <std::size_t Capacity>
bool ChangeText(wchar_t (&field)[Capacity], const wchar_t* text) {
    if (!text || FieldText(field) == std::wstring_view{text}.substr(0, Capacity - 1)) return false;
    CopyText(field, text);
    return true;
}

}  // namespace

CPrintJobInfo::CPrintJobInfo(const ZAVPRODUCTINFO* productInfo, const _t_BCastOption* record)
    : m_productInfo{*NotNull(productInfo)} {
    if (record) m_record = *record;
}

CPrintJobInfo::CPrintJobInfo(const FlatPrintJobInfo& flat) { DeSerialize(flat); }

CPrintJobInfo::CPrintJobInfo(const CPrintJobInfo&) = default;
CPrintJobInfo& CPrintJobInfo::operator=(const CPrintJobInfo&) = default;
CPrintJobInfo::~CPrintJobInfo() = default;

const _t_BCastOption* CPrintJobInfo::GetBCastOption() {
    if (m_setting && std::memcmp(m_setting->GetData(), &m_record.settings, sizeof m_record.settings) != 0) {
        m_record.settings = *m_setting->GetData();
        m_modified = true;
    }
    return &m_record;
}

int CPrintJobInfo::IsModified() {
    GetBCastOption();
    return m_modified;
}

CPDFSetting* CPrintJobInfo::GetPDFSetting() {
    if (!m_setting) m_setting.emplace(&m_productInfo, &m_record.settings);
    return &*m_setting;
}

const wchar_t* CPrintJobInfo::GetOutputFileName() const { return m_record.outputFileName; }
void CPrintJobInfo::SetOutputFileName(const wchar_t* path) {
    // A shortened path would name another file, and the job would still report success.
    Require(!path || std::wcslen(path) < std::size(m_record.outputFileName), prnCannotCreateOutput);
    m_modified |= ChangeText(m_record.outputFileName, path);
}

const wchar_t* CPrintJobInfo::GetDigitalIDPassword() const { return m_record.digitalIdPassword; }
void CPrintJobInfo::SetDigitalIDPassword(const wchar_t* password) {
    m_modified |= ChangeText(m_record.digitalIdPassword, password);
}

const wchar_t* CPrintJobInfo::GetBannerMessage() const { return m_record.bannerMessage; }
void CPrintJobInfo::SetBannerMessage(const wchar_t* message) {
    m_modified |= ChangeText(m_record.bannerMessage, message);
    if (TextOrEmpty(message).empty()) return;
    m_record.flags |= kJobHasBanner;
    m_modified = true;
}

DWORD CPrintJobInfo::GetFlags() const { return m_record.flags; }
void CPrintJobInfo::SetFlags(DWORD flags) { m_modified |= ChangeNumber(m_record.flags, flags); }

long CPrintJobInfo::GetPageFrom() const { return m_record.pageFrom; }
void CPrintJobInfo::SetPageFrom(long page) { m_modified |= ChangeNumber(m_record.pageFrom, page); }

long CPrintJobInfo::GetPageTo() const { return m_record.pageTo; }
void CPrintJobInfo::SetPageTo(long page) { m_modified |= ChangeNumber(m_record.pageTo, page); }

DWORD CPrintJobInfo::GetPID() const { return m_record.processId; }

const wchar_t* CPrintJobInfo::GetProcessName() const {
    if (FieldText(m_processName).empty()) CopyText(m_processName, ProcessSnapshot{}.GetProcessImageName(GetPID()));
    return m_processName;
}

DWORD CPrintJobInfo::GetJobID() const { return m_record.spoolerJobId; }

double CPrintJobInfo::GetPaperWidth() const { return GetDevModePageWidth(m_record.devMode); }

double CPrintJobInfo::GetPaperHeight() const { return GetDevModePageHeight(m_record.devMode); }

void CPrintJobInfo::Serialize(FlatPrintJobInfo& flat) const {
    if (!ToFileForm(m_record, flat.record)) throw std::runtime_error{"Could not serialize BCastOption"};
    flat.size = sizeof flat;
    flat.padding = 0;
    flat.hasSetting = m_setting.has_value();
    flat.setting = {};
    if (m_setting) m_setting->Serialize(flat.setting);
    flat.modified = m_modified;
    flat.productInfo = m_productInfo;
    CopyText(flat.processName, m_processName);
}

void CPrintJobInfo::DeSerialize(const FlatPrintJobInfo& flat) {
    if (flat.size != sizeof flat) throw std::runtime_error{"Data corruption"};
    if (!FromFileForm(flat.record, m_record)) throw std::runtime_error{"Could not de-serialize BCastOption"};
    m_setting = flat.hasSetting ? std::optional{CPDFSetting{flat.setting}} : std::nullopt;
    m_modified = flat.modified != 0;
    m_productInfo = flat.productInfo;
    TerminateTexts(m_productInfo);
    CopyText(m_processName, FieldText(flat.processName));
}

}  // namespace zav::ornivex::printer
