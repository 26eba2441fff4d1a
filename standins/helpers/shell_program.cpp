// An ordinary application that the shell starts for its verbs: /open FILE, /print FILE or /printto FILE PRINTER.
#include <windows.h>

#include <shlwapi.h>

#include <thread>

#include "printer/print_file.h"
#include "support/arguments.h"
#include "support/journal.h"

namespace standin {
namespace {

// Set in the environment that the second process inherits, so that main prints there instead of
// handing off once more.
constexpr const wchar_t* kSecondProcessMark = L"DOCPRINT_SECOND_PROCESS";

int PrintInSecondProcess(const Script& script) {
    SetEnvironmentVariableW(kSecondProcessMark, L"1");
    // Runs the same command line again, in a copy, because CreateProcessW may write to the text it
    // is given.
    std::wstring commandLine = GetCommandLineW();
    STARTUPINFOW startup{sizeof startup};
    PROCESS_INFORMATION second{};
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &second))
        return kExitConversionError;
    script.Reach("handed-off");

    // Remains 0 when the launcher does not wait, so a launcher that leaves reports success
    // whatever the second process returns.
    DWORD exitCode = 0;
    // A launcher leaves the printing to the other and goes.
    if (!script.Has("hand-off", "exit")) {
        WaitForSingleObject(second.hProcess, INFINITE);
        GetExitCodeProcess(second.hProcess, &exitCode);
    }
    CloseHandle(second.hThread);
    CloseHandle(second.hProcess);
    return static_cast<int>(exitCode);
}

// A single-instance program: the first process prints what it is given and every document that the later ones hand it,
// each on a thread of its own, and exits once none is left; the later ones exit as soon as it has taken theirs.
class SingleInstance {
public:
    int Run(const std::wstring& path, const std::wstring& printer) {
        // The lock covers the search for a running instance and all that follows from it. Two
        // processes started together thus cannot both become the first, and the running one cannot
        // destroy its window between the search and the message.
        WaitForSingleObject(m_lock, INFINITE);
        if (const HWND running = FindWindowW(kClass, nullptr)) {
            std::wstring request = path + L'\n' + printer;
            // The size includes the closing null, because Procedure reads the text up to it. The
            // request "a.doc", newline, "P" has 7 characters and so takes 8 * 2 = 16 bytes.
            // SendMessageW returns once Procedure has copied it, so the local string lives long
            // enough.
            COPYDATASTRUCT data{0, static_cast<DWORD>((request.size() + 1) * sizeof(wchar_t)), request.data()};
            SendMessageW(running, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data));
            ReleaseMutex(m_lock);
            return 0;
        }
        const WNDCLASSW windowClass{.lpfnWndProc = Procedure, .lpszClassName = kClass};
        RegisterClassW(&windowClass);
        m_window = CreateWindowW(kClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
        // Procedure works through this pointer, so it is set before the lock is released and
        // others can send documents. The first document is counted by then as well.
        instance = this;
        Print(path, printer);
        ReleaseMutex(m_lock);
        for (MSG message; GetMessageW(&message, nullptr, 0, 0) > 0;) {
            if (message.message == kPrinted && --m_printing == 0 && IsDone()) break;
            DispatchMessageW(&message);
        }
        return 0;
    }

private:
    static constexpr const wchar_t* kClass = L"DocprintInstance";
    static constexpr UINT kPrinted = WM_APP;

    void Print(const std::wstring& path, const std::wstring& printer) {
        ++m_printing;
        // The thread is detached and outlives the references, so it holds copies of both strings.
        // It posts a message rather than lowering the count itself, which keeps the count on the
        // window's thread.
        std::thread{[this, path, printer] {
            PrintFile(path, printer, Renderer::kLibreOffice);
            PostMessageW(m_window, kPrinted, 0, 0);
        }}.detach();
    }

    // Whether no document came meanwhile. Handing one over takes the lock, so none comes after.
    bool IsDone() {
        // The process that holds the lock may be blocked in SendMessageW to this very window.
        // Waiting for the lock alone would deadlock, so the wait also wakes for sent messages, and
        // PeekMessageW lets Procedure handle them without removing posted ones.
        while (MsgWaitForMultipleObjects(1, &m_lock, FALSE, INFINITE, QS_SENDMESSAGE) != WAIT_OBJECT_0) {
            MSG message;
            PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE);
        }
        // Destroyed while the lock is still held, so that the next process finds no window and
        // becomes the first itself. If a document came in during the wait, the count is above zero
        // and Run goes on.
        if (m_printing == 0) DestroyWindow(m_window);
        ReleaseMutex(m_lock);
        return m_printing == 0;
    }

    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message != WM_COPYDATA) return DefWindowProcW(window, message, wParam, lParam);
        const std::wstring request{static_cast<const wchar_t*>(reinterpret_cast<COPYDATASTRUCT*>(lParam)->lpData)};
        // The first newline separates path and printer; a Windows file name cannot contain one.
        const std::size_t split = request.find(L'\n');
        instance->Print(request.substr(0, split), request.substr(split + 1));
        return TRUE;
    }

    static inline SingleInstance* instance = nullptr;
    const HANDLE m_lock = CreateMutexW(nullptr, FALSE, L"Docprint-single-instance");
    HWND m_window = nullptr;
    int m_printing = 0;  // Touched by the window's thread alone.
};

LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Ends the message loop in Linger once the window is closed.
    if (message == WM_DESTROY) PostQuitMessage(0);
    return DefWindowProcW(window, message, wParam, lParam);
}

void OpenWindow(const std::wstring& path) {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = WindowProcedure;
    windowClass.lpszClassName = L"Docprint";
    RegisterClassW(&windowClass);
    const std::wstring title = PathFindFileNameW(path.c_str()) + std::wstring{L" - Docprint"};
    CreateWindowW(windowClass.lpszClassName, title.c_str(), WS_OVERLAPPEDWINDOW, 0, 0, 400, 300, nullptr, nullptr,
                  nullptr, nullptr);
}

void Linger() {
    Record(ProgramName(), "lingering");
    for (MSG message; GetMessageW(&message, nullptr, 0, 0) > 0;) DispatchMessageW(&message);
    Record(ProgramName(), "closed");
}

}  // namespace
}  // namespace standin

int main() {
    using namespace standin;
    StartHost();
    Record(ProgramName(), "process " + std::to_string(GetCurrentProcessId()));
    std::vector<std::wstring> arguments = ProgramArguments();
    if (arguments.empty() || arguments.size() != (arguments[0] == L"/printto" ? 3u : 2u)) return kExitConversionError;
    // For verbs without a printer this adds an empty third argument. It must precede the
    // references below, which a reallocation would leave dangling.
    arguments.resize(3);
    const std::wstring &verb = arguments[0], &path = arguments[1], &printer = arguments[2];

    // With no buffer the call returns the length the value needs, which is not zero when the mark
    // is set.
    if (GetEnvironmentVariableW(kSecondProcessMark, nullptr, 0))
        return PrintFile(path, printer, Renderer::kLibreOffice);

    const Script script = Script::FromDocument(path).value_or(Script{});
    const bool lingers = verb == L"/open" || script.Has("linger");
    if (lingers) OpenWindow(path);
    int exitCode = 0;
    if (verb != L"/open" && script.Has("single-instance")) return SingleInstance{}.Run(path, printer);
    if (verb != L"/open")
        exitCode =
            script.Has("hand-off") ? PrintInSecondProcess(script) : PrintFile(path, printer, Renderer::kLibreOffice);
    if (lingers) Linger();
    return exitCode;
}
