#include "system/user_only_objects.h"

#include <aclapi.h>
#include <sddl.h>

#include <string>
#include <vector>

namespace zav::ornivex::printer {
namespace {

std::vector<BYTE> TokenPart(HANDLE token, TOKEN_INFORMATION_CLASS part) {
    DWORD size = 0;
    GetTokenInformation(token, part, nullptr, 0, &size);
    std::vector<BYTE> bytes(size);
    if (size == 0 || !GetTokenInformation(token, part, bytes.data(), size, &size)) return {};
    return bytes;
}

TokenIdentity ReadIdentity(HANDLE token) { return {TokenPart(token, TokenUser), TokenPart(token, TokenOwner)}; }

}  // namespace

TokenIdentity ReadTokenIdentity() {
    if (UniqueHandle token; OpenThreadToken(GetCurrentThread(), TOKEN_QUERY, TRUE, token.Put()))
        return ReadIdentity(token.Get());
    // The process acts for one user all its life, and the trust checks that ask for it run many times a job.
    static const TokenIdentity process = [] {
        UniqueHandle token;
        return OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, token.Put()) ? ReadIdentity(token.Get())
                                                                               : TokenIdentity{};
    }();
    return process;
}

PSID TokenIdentity::User() const {
    return user.empty() ? nullptr : reinterpret_cast<const TOKEN_USER*>(user.data())->User.Sid;
}

PSID TokenIdentity::DefaultOwner() const {
    return defaultOwner.empty() ? nullptr : reinterpret_cast<const TOKEN_OWNER*>(defaultOwner.data())->Owner;
}

std::wstring CurrentUserSidText() {
    const TokenIdentity identity = ReadTokenIdentity();
    wchar_t* text = nullptr;
    if (!identity.User() || !ConvertSidToStringSidW(identity.User(), &text)) return {};
    const Unique<HLOCAL, &LocalFree> ownsText{text};
    return text;
}

std::wstring UserWideObjectName(std::wstring_view prefix, std::wstring_view part) {
    static const std::wstring user = CurrentUserSidText();
    return std::wstring{prefix} + user + L'-' + std::wstring{part};
}

UserOnlySecurity::UserOnlySecurity(bool inheritable) {
    const std::wstring user = CurrentUserSidText();
    if (user.empty()) return;
    // Owned by the user, who alone is allowed all; protected from what a parent would pass on.
    const std::wstring text = L"O:" + user + L"D:P(A;;GA;;;" + user + L")";
    if (!ConvertStringSecurityDescriptorToSecurityDescriptorW(text.c_str(), SDDL_REVISION_1, m_descriptor.Put(),
                                                              nullptr))
        return;
    m_attributes = {sizeof m_attributes, m_descriptor.Get(), inheritable};
}

bool IsOwnedByCurrentUser(HANDLE object) {
    PSID owner = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (GetSecurityInfo(object, SE_KERNEL_OBJECT, OWNER_SECURITY_INFORMATION, &owner, nullptr, nullptr, nullptr,
                        &descriptor) != ERROR_SUCCESS)
        return false;
    const Unique<PSECURITY_DESCRIPTOR, &LocalFree> ownsDescriptor{descriptor};
    const TokenIdentity identity = ReadTokenIdentity();
    return owner && ((identity.User() && EqualSid(owner, identity.User())) ||
                     (identity.DefaultOwner() && EqualSid(owner, identity.DefaultOwner())));
}

}  // namespace zav::ornivex::printer
