#include "system/helper_process.h"

#include <cstddef>

#include "core/message_pump.h"
#include "system/files.h"
#include "system/processes.h"

namespace zav::ornivex::printer {
namespace {

// Limits inheritance to the listed handles: other jobs of this process have inheritable handles of their own.
class InheritanceList {
public:
    explicit InheritanceList(std::vector<HANDLE> handles) : m_handles{std::move(handles)} {
        if (m_handles.empty()) return;
        SIZE_T size = 0;
        InitializeProcThreadAttributeList(nullptr, 1, 0, &size);
        m_storage.resize(size);
        const auto list = reinterpret_cast<LPPROC_THREAD_ATTRIBUTE_LIST>(m_storage.data());
        if (!InitializeProcThreadAttributeList(list, 1, 0, &size)) return;
        m_list = List{list};
        if (!UpdateProcThreadAttribute(list, 0, PROC_THREAD_ATTRIBUTE_HANDLE_LIST, m_handles.data(),
                                       m_handles.size() * sizeof(HANDLE), nullptr, nullptr)) {
            m_list.Reset();
        }
    }

    bool Failed() const { return !m_handles.empty() && !m_list; }
    LPPROC_THREAD_ATTRIBUTE_LIST Get() const { return m_list.Get(); }

private:
    using List = Unique<LPPROC_THREAD_ATTRIBUTE_LIST, &DeleteProcThreadAttributeList>;

    std::vector<HANDLE> m_handles;
    std::vector<std::byte> m_storage;
    List m_list;
};

}  // namespace

bool HelperProcess::Launch(const CommandLine& commandLine, const LaunchOptions& options) {
    DiscardIfSuspended();
    if (commandLine.Program().empty()) return false;

    std::vector<HANDLE> handles = options.inherit;
    if (options.output) handles.push_back(options.output);
    const InheritanceList inheritance{std::move(handles)};
    if (inheritance.Failed()) return false;

    STARTUPINFOEXW startup{{sizeof(STARTUPINFOW)}, inheritance.Get()};
    STARTUPINFOW& info = startup.StartupInfo;
    DWORD flags = CREATE_SUSPENDED | CREATE_UNICODE_ENVIRONMENT;
    if (inheritance.Get()) {
        info.cb = sizeof startup;
        flags |= EXTENDED_STARTUPINFO_PRESENT;
    }
    if (options.output) {
        info.dwFlags |= STARTF_USESTDHANDLES;
        info.hStdOutput = info.hStdError = options.output;
    }
    std::wstring folder;
    if (options.asSystemTool) {
        flags |= CREATE_NO_WINDOW;
    } else {
        info.dwFlags |= STARTF_USESHOWWINDOW;
        info.wShowWindow = SW_HIDE;
        folder = FolderOf(commandLine.Program());
    }

    std::wstring text = commandLine.Text();
    wchar_t noVariables[2]{};
    PROCESS_INFORMATION created{};
    if (!CreateProcessW(commandLine.Program().c_str(), text.data(), nullptr, nullptr, inheritance.Get() != nullptr,
                        flags, options.emptyEnvironment ? noVariables : nullptr,
                        folder.empty() ? nullptr : folder.c_str(), &info, &created)) {
        return false;
    }
    m_process = UniqueHandle{created.hProcess};
    m_suspendedThread = UniqueHandle{created.hThread};
    m_id = created.dwProcessId;
    return true;
}

void HelperProcess::Resume() {
    ResumeThread(m_suspendedThread.Get());
    m_suspendedThread.Reset();
}

void HelperProcess::DiscardIfSuspended() {
    if (m_suspendedThread) TerminateWithExitCode(Handle());
    m_suspendedThread.Reset();
}

bool HelperProcess::Wait(DWORD ms) const { return WaitForAnyWithMessagePump({Handle()}, ms) == WAIT_OBJECT_0; }

std::optional<DWORD> HelperProcess::ExitCode() const { return GetOwnExitCode(Handle()); }

}  // namespace zav::ornivex::printer
