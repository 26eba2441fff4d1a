#include "system/session.h"

#include <stdexcept>

namespace zav::ornivex::printer {

bool IsWindowsVistaOrLater() {
    OSVERSIONINFOW version{sizeof version};
    return GetVersionExW(&version) && version.dwMajorVersion >= HIBYTE(_WIN32_WINNT_VISTA);
}

DWORD GetCurrentSessionId() {
    DWORD session = 0;
    if (!SessionIdFunction()(GetCurrentProcessId(), &session))
        throw std::runtime_error{"Could not get current session id"};
    return session;
}

bool RunsInCurrentSession(DWORD pid) {
    DWORD session = 0, own = 0;
    return SessionIdFunction()(pid, &session) && SessionIdFunction()(GetCurrentProcessId(), &own) && session == own;
}

bool HasInteractiveDesktop() {
    DWORD session = 0;
    if (!SessionIdFunction()(GetCurrentProcessId(), &session)) return false;
    if (session == kServiceSessionId && IsWindowsVistaOrLater()) return false;
    USEROBJECTFLAGS flags{};
    return GetUserObjectInformationW(GetProcessWindowStation(), UOI_FLAGS, &flags, sizeof flags, nullptr) &&
           (flags.dwFlags & WSF_VISIBLE) != 0;
}

decltype(&ProcessIdToSessionId)& SessionIdFunction() {
    static decltype(&ProcessIdToSessionId) function = &ProcessIdToSessionId;
    return function;
}

decltype(&GetNamedPipeClientSessionId)& PipeClientSessionFunction() {
    static decltype(&GetNamedPipeClientSessionId) function = &GetNamedPipeClientSessionId;
    return function;
}

}  // namespace zav::ornivex::printer
