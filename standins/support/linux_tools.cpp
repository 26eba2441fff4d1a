/*
 * Starts Linux programs through functions that only Wine's own modules export, looked up at run
 * time. RunTool sends the program's output to a scratch file and reads it back once the program
 * has ended.
 */
#include "support/linux_tools.h"

#include <windows.h>

#include "support/files.h"

namespace standin {
namespace {

template <class Function>
Function* WineExport(const wchar_t* module, const char* name) {
    return reinterpret_cast<Function*>(reinterpret_cast<void (*)()>(GetProcAddress(GetModuleHandleW(module), name)));
}

}  // namespace

std::string LinuxPath(const std::wstring& path) {
    char* name = WineExport<char*(const wchar_t*)>(L"kernel32", "wine_get_unix_file_name")(path.c_str());
    const std::string result = name ? name : "";
    // Wine allocates the name on the process heap, so it is freed there after the copy.
    HeapFree(GetProcessHeap(), 0, name);
    return result;
}

ToolResult RunTool(const std::vector<std::string>& command) {
    const ScratchFile output{L".out"};
    const std::string outputPath = LinuxPath(output.Path());
    // A tool dies with the program that runs it, as a program's own work would when the program is terminated.
    std::vector<const char*> argv{
        "/bin/sh", "-c",
        R"(exec setpriv --pdeathsig KILL timeout 120 setpriv --pdeathsig KILL "$@" </dev/null >"$0" 2>/dev/null)",
        outputPath.c_str()};
    // The shell takes the first argument after its script as $0, here the output path, and the
    // rest as "$@". The words thus reach the tool unsplit, without any quoting.
    for (const std::string& word : command) argv.push_back(word.c_str());
    argv.push_back(nullptr);

    const int exitCode = WineExport<int(const char* const*, int)>(L"ntdll", "__wine_unix_spawnvp")(argv.data(), TRUE);
    return {exitCode, ReadWholeFile(output.Path()).value_or("")};
}

}  // namespace standin
