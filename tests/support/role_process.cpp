#include "support/role_process.h"

#include <map>

#include "support/arguments.h"
#include "support/testing.h"

namespace zav::ornivex::printer::test {
namespace {

const std::wstring kRoleSwitch = L"--role";

auto& Roles() {
    static std::map<std::wstring, int (*)(const RoleArguments&)> roles;
    return roles;
}

}  // namespace

bool RegisterRole(const wchar_t* name, int (*body)(const RoleArguments&)) {
    if (!Roles().emplace(name, body).second) throw std::logic_error{"two roles have one name"};
    return true;
}

std::optional<int> PlayRequestedRole() {
    const RoleArguments arguments = standin::ProgramArguments();
    if (arguments.size() < 2 || arguments[0] != kRoleSwitch) return std::nullopt;
    return Roles().at(arguments[1])({arguments.begin() + 2, arguments.end()});
}

RoleProcess::RoleProcess(const std::wstring& role, const RoleArguments& arguments, const std::wstring& imageName) {
    wchar_t self[MAX_PATH]{};
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    const std::wstring program = imageName.empty() ? self : TestPath(imageName);
    if (!imageName.empty()) CopyFileW(self, program.c_str(), TRUE);

    std::wstring commandLine = L'"' + program + L"\" " + kRoleSwitch + L' ' + role;
    for (const std::wstring& argument : arguments) commandLine += L" \"" + argument + L'"';
    STARTUPINFOW startup{sizeof startup};
    if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &m_process)) {
        throw std::runtime_error{"cannot start a role process"};
    }
}

RoleProcess::~RoleProcess() {
    Kill();
    CloseHandle(m_process.hThread);
    CloseHandle(m_process.hProcess);
}

int RoleProcess::Wait() const {
    WaitUntil([this] { return !IsRunning(); });
    DWORD code = STILL_ACTIVE;
    GetExitCodeProcess(Handle(), &code);
    return static_cast<int>(code);
}

void RoleProcess::Kill() const {
    TerminateProcess(Handle(), 1);
    WaitForSingleObject(Handle(), INFINITE);
}

}  // namespace zav::ornivex::printer::test
