#include "support/handles.h"

#include <windows.h>

#include <aclapi.h>
#include <sddl.h>
#include <winternl.h>

#include <cstddef>
#include <span>
#include <stdexcept>
#include <vector>

#include "support/text.h"

namespace zav::ornivex::printer::test {
namespace {

std::string KindOf(HANDLE handle) {
    struct {
        UNICODE_STRING name;
        std::byte rest[1024];
    } type{};
    NtQueryObject(handle, ObjectTypeInformation, &type, sizeof type, nullptr);
    const std::string kind = standin::Utf8({type.name.Buffer, type.name.Length / sizeof(wchar_t)});
    return kind == "File" && GetFileType(handle) == FILE_TYPE_PIPE ? "Pipe" : kind;
}

}  // namespace

// GetProcessHandleCount gives 0 under Wine, so the system's list of all handles is searched for the own ones.
HandleCount CountOwnHandles() {
    std::vector<std::byte> buffer(8 << 20);
    NtQuerySystemInformation(SystemHandleInformation, buffer.data(), static_cast<ULONG>(buffer.size()), nullptr);
    const auto* table = reinterpret_cast<const SYSTEM_HANDLE_INFORMATION*>(buffer.data());
    HandleCount count;
    for (const SYSTEM_HANDLE_ENTRY& entry : std::span{&table->Handle[0], table->Count}) {
        if (entry.OwnerPid == GetCurrentProcessId()) ++count[KindOf(ULongToHandle(entry.HandleValue))];
    }
    if (count.empty()) throw std::runtime_error{"cannot list the handles"};
    return count;
}

std::wstring DescribeSecurity(void* object) {
    constexpr SECURITY_INFORMATION kParts = OWNER_SECURITY_INFORMATION | DACL_SECURITY_INFORMATION;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (GetSecurityInfo(object, SE_KERNEL_OBJECT, kParts, nullptr, nullptr, nullptr, nullptr, &descriptor) != 0)
        return L"unreadable";
    wchar_t* text = nullptr;
    ConvertSecurityDescriptorToStringSecurityDescriptorW(descriptor, SDDL_REVISION_1, kParts, &text, nullptr);
    const std::wstring described = text ? text : L"";
    LocalFree(text);
    LocalFree(descriptor);
    return described;
}

std::wstring UserOnlySecurityText() {
    HANDLE token = nullptr;
    OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token);
    std::vector<BYTE> user(256);
    DWORD size = 0;
    GetTokenInformation(token, TokenUser, user.data(), static_cast<DWORD>(user.size()), &size);
    CloseHandle(token);
    wchar_t* sid = nullptr;
    ConvertSidToStringSidW(reinterpret_cast<TOKEN_USER*>(user.data())->User.Sid, &sid);
    const std::wstring text = std::wstring{L"O:"} + sid + L"D:P(A;;GA;;;" + sid + L")";
    LocalFree(sid);
    return text;
}

void* CreateHeldMutex(const wchar_t* name, const std::wstring& descriptor) {
    PSECURITY_DESCRIPTOR security = nullptr;
    if (!ConvertStringSecurityDescriptorToSecurityDescriptorW(descriptor.c_str(), SDDL_REVISION_1, &security, nullptr))
        throw std::runtime_error{"bad security descriptor"};
    SECURITY_ATTRIBUTES attributes{sizeof attributes, security, FALSE};
    const HANDLE mutex = CreateMutexW(&attributes, TRUE, name);
    LocalFree(security);
    return mutex;
}

bool SetProcessAccess(void* process, const std::wstring& descriptor) {
    PSECURITY_DESCRIPTOR security = nullptr;
    if (!ConvertStringSecurityDescriptorToSecurityDescriptorW(descriptor.c_str(), SDDL_REVISION_1, &security, nullptr))
        return false;
    BOOL present = FALSE, defaulted = FALSE;
    PACL dacl = nullptr;
    const bool set = GetSecurityDescriptorDacl(security, &present, &dacl, &defaulted) &&
                     SetSecurityInfo(process, SE_KERNEL_OBJECT, DACL_SECURITY_INFORMATION, nullptr, nullptr, dacl,
                                     nullptr) == ERROR_SUCCESS;
    LocalFree(security);
    return set;
}

DWORD AnswerWithSecurity(const std::wstring& descriptor, PSID* owner, PACL* rights, PSECURITY_DESCRIPTOR* security) {
    if (!ConvertStringSecurityDescriptorToSecurityDescriptorW(descriptor.c_str(), SDDL_REVISION_1, security, nullptr))
        return GetLastError();
    BOOL present = FALSE, defaulted = FALSE;
    GetSecurityDescriptorOwner(*security, owner, &defaulted);
    GetSecurityDescriptorDacl(*security, &present, rights, &defaulted);
    return ERROR_SUCCESS;
}

}  // namespace zav::ornivex::printer::test
