#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

namespace zav::ornivex::printer::test {

using RoleArguments = std::vector<std::wstring>;

/// Defines what a second process of the test program does. The body has `arguments` and returns the exit code.
#define TEST_ROLE(Name)                                                                                  \
    int Name##Role(const RoleArguments&);                                                                \
    const bool k##Name##Registered = ::zav::ornivex::printer::test::RegisterRole(L## #Name, Name##Role); \
    int Name##Role([[maybe_unused]] const RoleArguments& arguments)

bool RegisterRole(const wchar_t* name, int (*body)(const RoleArguments&));
/// Plays the role that the command line asks for, if any, and gives its exit code.
std::optional<int> PlayRequestedRole();

/// A process that plays a TEST_ROLE. It is killed with this object if it still runs.
class RoleProcess {
public:
    /// With `imageName` the process runs under that name. No argument may hold a quote or end in a backslash.
    explicit RoleProcess(const std::wstring& role, const RoleArguments& arguments = {},
                         const std::wstring& imageName = {});
    RoleProcess(const RoleProcess&) = delete;
    RoleProcess& operator=(const RoleProcess&) = delete;
    ~RoleProcess();

    DWORD Id() const { return m_process.dwProcessId; }
    HANDLE Handle() const { return m_process.hProcess; }
    bool IsRunning() const { return WaitForSingleObject(Handle(), 0) == WAIT_TIMEOUT; }

    /// The exit code; STILL_ACTIVE when the process does not end within the tests' patience.
    int Wait() const;
    void Kill() const;

private:
    PROCESS_INFORMATION m_process{};
};

}  // namespace zav::ornivex::printer::test
