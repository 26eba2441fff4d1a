#include "office/office_auto.h"

#include <cwchar>

#include "core/errors.h"
#include "core/registry_handler.h"

namespace zav::ornivex::printer {
namespace {

constexpr int msoAutomationSecurityLow = 1;
constexpr int msoAutomationSecurityForceDisable = 3;

}  // namespace

HostProgram OfficeProduct::FindHost() const {
    const std::wstring key = std::wstring{L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\"} + appPathsName;
    HostProgram host{imageName};
    core::CRegistryHandler{HKEY_LOCAL_MACHINE, key.c_str()}.GetStringValue(nullptr, host.path);
    return host;
}

bool OfficeAuto::CreateApplication() {
    if (!Connect()) return false;
    ReadVersion();
    return true;
}

bool OfficeAuto::CreateApplicationWithMacros(bool enableMacros, int securitySince) {
    if (!Connect()) return false;
    ReadVersion();
    if (m_version >= securitySince) SetAutomationSecurity(enableMacros);
    return true;
}

bool OfficeAuto::Connect() {
    m_application = AutomationObject::Create(m_product.progId, m_product.classContext);
    return IsStarted();
}

void OfficeAuto::ReadVersion() { m_version = std::wcstol(m_application.Get(L"Version").AsText().c_str(), nullptr, 10); }

void OfficeAuto::SetAutomationSecurity(bool enableMacros) const {
    m_application.Put(L"AutomationSecurity",
                      enableMacros ? msoAutomationSecurityLow : msoAutomationSecurityForceDisable);
}

bool OfficeAuto::CloseDocument(const std::function<void()>& close, const wchar_t* documents) {
    const bool closed = !m_document || Attempt(close);
    m_document.Release();
    const long others = ValueOr(0, [&] { return m_application.Get(documents).Count(); });
    return !closed || others == 0;
}

void OfficeAuto::EndApplication(const HostProcess& process) {
    if (!process.owned) Attempt([this] { m_application.Do(L"Quit"); });
    m_application.Release();
    if (process.owned) process.program.StopHostProcess(process.id);
}

HWND AsWindow(const Variant& value) { return static_cast<HWND>(LongToHandle(value.AsLong())); }

}  // namespace zav::ornivex::printer
