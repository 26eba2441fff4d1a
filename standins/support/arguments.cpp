/*
 * Reads what Windows knows of this process: its command line, program path and current folder.
 * SwitchValue and RecordLaunch both build on ProgramArguments, so they see the same splitting.
 * RecordLaunch passes all it gathers to the journal in one Record call.
 */
#include "support/arguments.h"

#include <windows.h>

#include <shellapi.h>
#include <shlwapi.h>

#include "support/journal.h"
#include "support/text.h"

namespace standin {

std::vector<std::wstring> ProgramArguments() {
    int count = 0;
    const std::unique_ptr<wchar_t* [], decltype(&LocalFree)> arguments {
        CommandLineToArgvW(GetCommandLineW(), &count), LocalFree
    };
    return {arguments.get() + 1, arguments.get() + count};
}

std::wstring SwitchValue(std::wstring_view name) {
    const std::vector<std::wstring> arguments = ProgramArguments();
    // Steps over whole pairs, so a value that equals a switch's name is not taken for the switch:
    // in "-a -b -b x", looking for "-b" compares "-a", then the second "-b", and gives "x".
    for (std::size_t i = 0; i + 1 < arguments.size(); i += 2) {
        if (arguments[i] == name) return arguments[i + 1];
    }
    return {};
}

std::string ProgramName() {
    wchar_t path[MAX_PATH]{};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    return Utf8(PathFindFileNameW(path));
}

void RecordLaunch() {
    wchar_t folder[MAX_PATH]{};
    GetCurrentDirectoryW(MAX_PATH, folder);
    std::string lines = "command-line " + Utf8(GetCommandLineW()) + "\nfolder " + Utf8(folder);
    for (const std::wstring& argument : ProgramArguments()) lines += "\nargument " + Utf8(argument);
    Record(ProgramName(), lines);
}

}  // namespace standin
