// The system's HTML Help program, as far as -decompile FOLDER FILE goes.
#include <windows.h>

#include "hand_over.h"
#include "printer/print_file.h"
#include "support/arguments.h"
#include "support/files.h"
#include "support/linux_tools.h"
#include "support/text.h"

int main() {
    using namespace standin;
    Script script = StartHost();
    const std::vector<std::wstring> words = ProgramArguments();
    if (words.size() != 3 || words[0] != L"-decompile") return kExitBadUsage;

    const std::string helpFile = ReadWholeFile(words[2]).value_or("");
    if (const std::size_t mark = helpFile.find(kScriptMark); mark != helpFile.npos)
        script = Script{helpFile.substr(mark)};
    const std::string folder = LinuxPath(words[1]);
    RunTool({"extract_chmLib", LinuxPath(words[2]), folder});
    // The Linux tool writes any name that a damaged file holds; the real program cannot make one that Windows forbids.
    RunTool({"find", folder, "-mindepth", "1", "-depth", "(", "-name", R"(*[<>:"|?*\\]*)", "-o", "-name",
             "*[[:cntrl:]]*", ")", "-exec", "rm", "-rf", "{}", "+"});
    for (const Script::Arguments& file : script.All("file")) {
        const std::wstring path = words[1] + L'\\' + Wide(file.at(0));
        CreateDirectoryW(path.substr(0, path.find_last_of(L"\\/")).c_str(), nullptr);
        WriteWholeFile(path, file.at(1));
    }
    return 0;
}
