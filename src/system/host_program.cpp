#include "system/host_program.h"

#include "core/errors.h"
#include "system/error_dialogs.h"
#include "system/files.h"
#include "system/folders.h"
#include "system/processes.h"

namespace zav::ornivex::printer {
namespace {

constexpr DWORD kQuitMs = 1000;

}  // namespace

HostProgram HostProgram::InFolder(const std::wstring& folder, const std::wstring& name) {
    return {name, PathInFolder(folder, name)};
}

HostProgram HostProgram::AssociatedWith(const wchar_t* document) {
    std::wstring program;
    GetExecutableForFile(document, program);
    return {FileNameOf(program), program};
}

int HostProgram::ClearDialogs(DWORD pid) const noexcept {
    // Without a name, every dialog on the desktop would count as one about this program.
    if (name.empty()) return 0;
    return ValueOr(0, [&] {
        const int boxes = CloseSystemErrorBoxes(name);
        return boxes + DismissCrashDialogs(path, pid);
    });
}

void HostProgram::StopHostProcess(DWORD pid) const noexcept {
    // Held, so that the id cannot pass to another process meanwhile.
    const UniqueHandle process = OpenProcessForWatch(pid);
    if (process && !HasProcessEnded(process.Get()) && !ValueOr(false, [pid] { return QuitProcess(pid, kQuitMs); })) {
        ClearDialogs(pid);
        TerminateWithExitCode(process.Get());
    }
    ClearDialogs(pid);
}

}  // namespace zav::ornivex::printer
