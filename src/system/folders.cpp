#include "system/folders.h"

#include <sddl.h>

#include <vector>

#include "core/registry.h"
#include "core/table.h"
#include "core/unique_handle.h"
#include "system/accounts.h"
#include "system/dynamic_library.h"
#include "system/files.h"
#include "system/user_only_objects.h"

namespace zav::ornivex::printer {
namespace {

constexpr const wchar_t* kVendor = L"Zavitek";
constexpr const wchar_t* kProduct = L"Quillharbor7";
constexpr const wchar_t* kMachineEnvironmentKey = L"SYSTEM\\CurrentControlSet\\Control\\Session Manager\\Environment";

// The system's account and the administrators may do all; the maker of a file or folder within may do all to it; others
// may only add files and folders (0x100006), and find their way to them and read their attributes (0xa0).
constexpr const wchar_t* kMachineProductFolderRights =
    L"D:P(A;OICI;FA;;;SY)(A;OICI;FA;;;BA)(A;OICIIO;FA;;;CO)(A;;0x1000a6;;;WD)";

constexpr std::pair<ProgramPathKind, const wchar_t*> kProgramPathValues[] = {
    {ProgramPathKind::kCommon, L"ProgramPath"},
    {ProgramPathKind::k32Bit, L"ProgramPath32"},
    {ProgramPathKind::k64Bit, L"ProgramPath64"},
};

std::wstring ProgramPathOrCommon(ProgramPathKind kind) {
    const std::wstring folder = GetProgramPath(kind);
    return folder.empty() ? GetProgramPath(ProgramPathKind::kCommon) : folder;
}

}  // namespace

std::wstring MakeProductKeyPath() { return std::wstring{L"Software\\"} + kVendor + L'\\' + kProduct; }

std::wstring GetProgramPath(ProgramPathKind kind) {
    const wchar_t* value = Lookup(kProgramPathValues, kind, nullptr);
    return WithBackslash(ReadRegistryText(HKEY_LOCAL_MACHINE, MakeProductKeyPath().c_str(), value).value_or(L""));
}

std::wstring GetProgramFolder() { return GetProgramFolder64(); }

std::wstring GetProgramFolder64() { return ProgramPathOrCommon(ProgramPathKind::k64Bit); }

std::wstring GetProgramFolder32() { return ProgramPathOrCommon(ProgramPathKind::k32Bit); }

std::wstring PathInFolder(const std::wstring& folder, const std::wstring& name) {
    return folder.empty() ? L"" : WithBackslash(folder) + name;
}

namespace {

using GetTempPath2 = DWORD WINAPI(DWORD, wchar_t*);

// Windows gives the system's account a temporary folder of its own only through the newer call.
GetTempPath2* FindGetTempPath2() {
    static GetTempPath2* const function =
        DynamicLibrary::FromSystemFolder(L"kernel32.dll").Find<GetTempPath2>("GetTempPath2W");
    return function;
}

std::wstring MakeLevels(const std::wstring& base, SECURITY_ATTRIBUTES* security) {
    if (base.empty()) return {};
    std::wstring folder = WithBackslash(base);
    for (const wchar_t* level : {kVendor, kProduct}) {
        folder = WithBackslash(folder + level);
        if (!DirectoryExists(folder)) CreateDirectoryW(folder.c_str(), security);
    }
    return folder;
}

// Whether `folder` is `base` or lies within it.
bool LiesIn(const std::wstring& folder, const std::wstring& base) {
    const std::wstring outer = WithBackslash(base), inner = WithBackslash(folder);
    return !base.empty() && inner.size() >= outer.size() &&
           CompareStringOrdinal(inner.c_str(), static_cast<int>(outer.size()), outer.c_str(),
                                static_cast<int>(outer.size()), TRUE) == CSTR_EQUAL;
}

// A folder of the account's own, named after it, which only it, the system's account and the administrators may use.
std::wstring MakeAccountsFolder(const std::wstring& productFolder) {
    const std::wstring account = CurrentUserSidText();
    if (productFolder.empty() || account.empty()) return {};
    const std::wstring folder = WithBackslash(productFolder + account);
    if (DirectoryExists(folder)) return folder;
    const std::wstring rights = L"O:" + account + L"D:P(A;OICI;FA;;;SY)(A;OICI;FA;;;BA)(A;OICI;FA;;;" + account + L")";
    Unique<PSECURITY_DESCRIPTOR, &LocalFree> descriptor;
    if (!ConvertStringSecurityDescriptorToSecurityDescriptorW(rights.c_str(), SDDL_REVISION_1, descriptor.Put(),
                                                              nullptr))
        return {};
    SECURITY_ATTRIBUTES security{sizeof security, descriptor.Get(), FALSE};
    CreateDirectoryW(folder.c_str(), &security);
    return folder;
}

}  // namespace

std::wstring GetTempFolder() {
    wchar_t folder[MAX_PATH + 1];
    GetTempPath2* const getTempPath2 = FindGetTempPath2();
    const DWORD length = getTempPath2 ? getTempPath2(static_cast<DWORD>(std::size(folder)), folder)
                                      : GetTempPathW(static_cast<DWORD>(std::size(folder)), folder);
    return {folder, length < std::size(folder) ? length : 0};
}

std::wstring GetMachineTempFolder() {
    auto folder = ReadRegistryText(HKEY_LOCAL_MACHINE, kMachineEnvironmentKey, L"TEMP");
    if (!folder) folder = ReadRegistryText(HKEY_LOCAL_MACHINE, kMachineEnvironmentKey, L"TMP");
    if (!folder) return {};
    std::vector<wchar_t> expanded(ExpandEnvironmentStringsW(folder->c_str(), nullptr, 0) + 1);
    ExpandEnvironmentStringsW(folder->c_str(), expanded.data(), static_cast<DWORD>(expanded.size() - 1));
    return expanded.data();
}

std::wstring MakeProductFolder(const std::wstring& base) { return MakeLevels(base, nullptr); }

std::wstring MakeMachineProductFolder(const std::wstring& base) {
    Unique<PSECURITY_DESCRIPTOR, &LocalFree> descriptor;
    if (!ConvertStringSecurityDescriptorToSecurityDescriptorW(kMachineProductFolderRights, SDDL_REVISION_1,
                                                              descriptor.Put(), nullptr))
        return {};
    SECURITY_ATTRIBUTES security{sizeof security, descriptor.Get(), FALSE};
    return MakeLevels(base, &security);
}

bool IsTrustedProductFolder(const std::wstring& folder) {
    if (folder.empty()) return false;
    const std::wstring product = folder.substr(0, folder.find_last_not_of(L'\\') + 1);
    const std::wstring vendor = product.substr(0, product.find_last_of(L'\\'));
    return IsTrustedFolder(vendor) && IsTrustedFolder(product);
}

std::wstring GetWorkingFolder() {
    const std::wstring temp = GetTempFolder();
    const std::wstring machine = GetMachineTempFolder();
    if (machine.empty() || !LiesIn(temp, machine)) {
        const std::wstring folder = MakeProductFolder(temp);
        return IsTrustedProductFolder(folder) ? folder : L"";
    }
    // Any account may make folders there, so what it finds may be another's.
    const std::wstring product = MakeMachineProductFolder(machine);
    if (!IsTrustedProductFolder(product)) return {};
    const std::wstring folder = MakeAccountsFolder(product);
    return !folder.empty() && IsTrustedFolder(folder) ? folder : L"";
}

}  // namespace zav::ornivex::printer
