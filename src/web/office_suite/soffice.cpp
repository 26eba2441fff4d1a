#include "web/office_suite/soffice.h"

#include <mutex>
#include <ranges>

#include "core/guid.h"
#include "core/registry.h"
#include "core/text.h"
#include "core/unicode.h"
#include "system/files.h"

namespace zav::ornivex::printer {
namespace {

constexpr const wchar_t* kServerKey =
    L"SOFTWARE\\Classes\\CLSID\\{82154420-0FBF-11d4-8313-005004526AB4}\\LocalServer32";

constexpr const wchar_t* kUnattendedSwitches[] = {
    L"-headless", L"-nocrashreport", L"-nodefault", L"-nofirststartwizard", L"-nolockcheck", L"-nologo", L"-norestore",
};

std::wstring ReadProcessPath() {
    constexpr DWORD kLongestValue = 32'768;
    std::wstring value(kLongestValue, L'\0');
    value.resize(GetEnvironmentVariableW(L"PATH", value.data(), kLongestValue));
    return value;
}

void AddToProcessPath(const std::wstring& folder) {
    static std::mutex changingPath;
    const std::scoped_lock lock{changingPath};

    std::wstring path = ReadProcessPath();
    for (const auto element : std::views::split(path, L';')) {
        if (EqualsIgnoringCase(TrimBlanks({element.begin(), element.end()}), folder)) return;
    }
    if (!path.empty() && !path.ends_with(L';')) path += L';';
    SetEnvironmentVariableW(L"PATH", (path + folder).c_str());
}

std::wstring MakeOfficeFileUrl(const std::wstring& path) {
    std::wstring url = L"file:///";
    for (const wchar_t c : path) {
        if (c == L' ') {
            url += L"%20";
        } else {
            url += c == L'\\' ? L'/' : c;
        }
    }
    return url;
}

}  // namespace

HostProgram FindSoffice() {
    HostProgram soffice{.name = kSofficeName};
    std::wstring command = ReadRegistryText(HKEY_LOCAL_MACHINE, kServerKey, nullptr, KEY_WOW64_64KEY).value_or(L"");
    if (command.starts_with(L'"')) command.erase(0, 1);
    if (const std::size_t name = command.find(soffice.name); name != command.npos)
        soffice.path = command.substr(0, name + soffice.name.size());
    return soffice;
}

void PrepareUnoEnvironment(const HostProgram& soffice) {
    std::wstring programFolder = FolderOf(soffice.path);
    if (programFolder.empty()) return;
    programFolder.pop_back();
    const std::wstring installation = FolderOf(programFolder);
    AddToProcessPath(programFolder);
    AddToProcessPath(installation + L"URE\\bin");

    const std::wstring runtimeTypes = installation + L"URE\\misc\\types.rdb";
    const std::wstring officeTypes = installation + L"Basis\\program\\offapi.rdb";
    if (FileExists(runtimeTypes) && FileExists(officeTypes))
        SetEnvironmentVariableW(L"UNO_TYPES",
                                (MakeOfficeFileUrl(runtimeTypes) + L' ' + MakeOfficeFileUrl(officeTypes)).c_str());
}

std::wstring MakeOpenOfficePipeName(const GUID& id) { return std::wstring{L"zavooo"} + core::CGUID{id}.GetText(); }

CommandLine SofficeCommandLine(const HostProgram& soffice, const std::wstring& pipeName) {
    CommandLine commandLine{soffice.path};
    commandLine.Argument(L"-accept=pipe,name=" + pipeName + L";urp;");
    for (const wchar_t* name : kUnattendedSwitches) commandLine.Argument(name);
    return commandLine;
}

}  // namespace zav::ornivex::printer
