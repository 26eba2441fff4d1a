#pragma once

#include <windows.h>

#include <optional>
#include <vector>

#include "core/unique_handle.h"
#include "system/command_line.h"

namespace zav::ornivex::printer {

struct LaunchOptions {
    /// The only handles that the program inherits, besides `output`. They must be inheritable.
    std::vector<HANDLE> inherit;
    /// An inheritable handle for its standard output and standard error.
    HANDLE output = nullptr;
    bool emptyEnvironment = false;
    /// Run it in the caller's current folder and without a console, not hidden in its own folder.
    bool asSystemTool = false;
};

/// A program that the library starts. It outlives this object once it has been resumed, and only then.
class HelperProcess {
public:
    HelperProcess() = default;
    HelperProcess(const HelperProcess&) = delete;
    HelperProcess& operator=(const HelperProcess&) = delete;
    ~HelperProcess() { DiscardIfSuspended(); }

    /// Creates the process suspended. False when the program is not installed or cannot be started.
    bool Launch(const CommandLine& commandLine, const LaunchOptions& options = {});
    void Resume();
    /// Terminates a process that was never resumed: it has no window that could be asked to quit.
    void DiscardIfSuspended();

    explicit operator bool() const { return static_cast<bool>(m_process); }
    DWORD Id() const { return m_id; }
    HANDLE Handle() const { return m_process.Get(); }

    /// True when the process ends within `ms`. Dispatches messages meanwhile.
    bool Wait(DWORD ms) const;
    /// None while it runs and after the library has terminated it.
    std::optional<DWORD> ExitCode() const;

private:
    UniqueHandle m_process;
    UniqueHandle m_suspendedThread;
    DWORD m_id = 0;
};

}  // namespace zav::ornivex::printer
