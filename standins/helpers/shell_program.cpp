// An ordinary application that the shell starts for its verbs: /open FILE, /print FILE or /printto FILE PRINTER.
#include <windows.h>

#include <shlwapi.h>

#include "printer/print_file.h"
#include "support/arguments.h"
#include "support/journal.h"

namespace standin {
namespace {

constexpr const wchar_t* kSecondProcessMark = L"DOCPRINT_SECOND_PROCESS";

int PrintInSecondProcess(const Script& script) {
    SetEnvironmentVariableW(kSecondProcessMark, L"1");
    std::wstring commandLine = GetCommandLineW();
    STARTUPINFOW startup{sizeof startup};
    PROCESS_INFORMATION second{};
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &second))
        return kExitConversionError;
    script.Reach("handed-off");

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

LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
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
    arguments.resize(3);
    const std::wstring &verb = arguments[0], &path = arguments[1], &printer = arguments[2];

    if (GetEnvironmentVariableW(kSecondProcessMark, nullptr, 0))
        return PrintFile(path, printer, Renderer::kLibreOffice);

    const Script script = Script::FromDocument(path).value_or(Script{});
    const bool lingers = verb == L"/open" || script.Has("linger");
    if (lingers) OpenWindow(path);
    int exitCode = 0;
    if (verb != L"/open")
        exitCode =
            script.Has("hand-off") ? PrintInSecondProcess(script) : PrintFile(path, printer, Renderer::kLibreOffice);
    if (lingers) Linger();
    return exitCode;
}
