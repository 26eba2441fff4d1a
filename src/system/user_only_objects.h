#pragma once

#include <windows.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/unique_handle.h"

namespace zav::ornivex::printer {

/// Whose object a name led to.
enum class NamedObjectOwner {
    kCurrentUser,
    /// Another account made it first, or the name belongs to an object of another kind.
    kOther,
    /// Nothing could be made or opened under the name, for want of resources.
    kNone,
};

/// The user whom the calling thread acts for, and the owner that its new objects get by default, which for an
/// administrator or the system's account is the administrators' group.
struct TokenIdentity {
    std::vector<BYTE> user;
    std::vector<BYTE> defaultOwner;

    /// Null when it could not be read.
    PSID User() const;
    PSID DefaultOwner() const;
};

TokenIdentity ReadTokenIdentity();

/// The security identifier of the user whom the calling thread acts for, in its text form; empty when it cannot be
/// read.
std::wstring CurrentUserSidText();

/// The name of an object that the conversions of all the process's user's processes in this session share: `prefix`,
/// that user's security identifier, a dash and `part`. Names live in the session's namespace; the user's part keeps
/// apart users who share a session.
std::wstring UserWideObjectName(std::wstring_view prefix, std::wstring_view part);

/// Security attributes that make the current user the owner and admit nobody else.
class UserOnlySecurity {
public:
    explicit UserOnlySecurity(bool inheritable);
    UserOnlySecurity(const UserOnlySecurity&) = delete;
    UserOnlySecurity& operator=(const UserOnlySecurity&) = delete;

    /// Null when the user's identity could not be read: an object would then admit everybody.
    SECURITY_ATTRIBUTES* Get() { return m_descriptor ? &m_attributes : nullptr; }

private:
    Unique<PSECURITY_DESCRIPTOR, &LocalFree> m_descriptor;
    SECURITY_ATTRIBUTES m_attributes{};
};

/// Whether the current user owns the kernel object. The handle needs READ_CONTROL.
bool IsOwnedByCurrentUser(HANDLE object);

/// Makes a named object that only the current user may use, or opens it when the user has made it already: `create`
/// takes the security attributes and returns what CreateMutexW, CreateFileMappingW and the like return. An object that
/// another account has made under the name is never handed out: its handle is closed.
template <class Create>
std::pair<UniqueHandle, NamedObjectOwner> CreateUserOnlyObject(bool inheritable, Create&& create) {
    UserOnlySecurity security{inheritable};
    if (!security.Get()) return {UniqueHandle{}, NamedObjectOwner::kNone};
    UniqueHandle object{create(security.Get())};
    const DWORD error = GetLastError();
    if (!object) {
        const bool taken = error == ERROR_ACCESS_DENIED || error == ERROR_INVALID_HANDLE;
        return {std::move(object), taken ? NamedObjectOwner::kOther : NamedObjectOwner::kNone};
    }
    if (error == ERROR_ALREADY_EXISTS && !IsOwnedByCurrentUser(object.Get()))
        return {UniqueHandle{}, NamedObjectOwner::kOther};
    return {std::move(object), NamedObjectOwner::kCurrentUser};
}

}  // namespace zav::ornivex::printer
