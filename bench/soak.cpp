// soak COUNT: has two client processes convert under load and faults, then counts what went wrong or was left behind.
// It does not load the DLL itself, or the office suite's pool would still have a user.
#include <windows.h>

#include "support/jobs.h"
#include "system/files.h"
#include "system/helper_process.h"

namespace zav::ornivex::printer::test {
namespace {

constexpr int kProcesses = 2;

const std::wstring kHosts[] = {L"WINWORD.EXE",   L"EXCEL.EXE",     L"POWERPNT.EXE", L"MSPUB.EXE",
                               L"VISIO.EXE",     L"OUTLOOK.EXE",   L"ZAVPRNIM.EXE", L"ZAVPRNXPS.EXE",
                               L"ZAVPRNHTM.EXE", L"VOQIEHLP.EXE",  L"voqhtml.exe",  L"Marvok.exe",
                               L"soffice.exe",   L"zavprnooo.exe", L"hh.exe",       L"docprint.exe"};

// The stand-ins that still run.
std::vector<std::string> RunningHosts() {
    std::vector<std::string> hosts;
    for (const std::wstring& image : kHosts) hosts.insert(hosts.end(), CountProcesses(image), Utf8(image));
    return hosts;
}

// Prints a figure with what is behind it, and gives it.
int Report(const char* name, const std::vector<std::string>& findings) {
    for (const std::string& finding : findings) std::fprintf(stderr, "%s: %s\n", name, finding.c_str());
    std::printf("%s %zu\n", name, findings.size());
    return static_cast<int>(findings.size());
}

int SumOf(const char* journalEntry) {
    int sum = 0;
    for (const std::string& figure : JournalEntries("soak", journalEntry)) sum += std::stoi(figure);
    return sum;
}

int Soak(int count) {
    HelperProcess clients[kProcesses];
    for (int index = 0; index < kProcesses; ++index) {
        CommandLine commandLine{FolderOf(GetModulePath(nullptr)) + L"soak_client.exe"};
        commandLine.Argument(std::to_wstring(index)).Argument(std::to_wstring((count + index) / kProcesses));
        if (clients[index].Launch(commandLine)) clients[index].Resume();
    }
    std::vector<std::string> crashedClients;
    for (const HelperProcess& client : clients) {
        if (!client.Wait(INFINITE) || client.ExitCode() != 0u) crashedClients.push_back("a client did not finish");
    }
    WaitUntil([] { return RunningHosts().empty(); });

    std::vector<std::string> wrong = JournalEntries("soak", "wrong "), files;
    wrong.insert(wrong.end(), crashedClients.begin(), crashedClients.end());
    for (const std::wstring& file : ListFolder(WorkingFolder())) files.push_back(Utf8(file));
    const int handleGrowth = SumOf("handles ");

    std::printf("conversions %zu\n",
                JournalEntries("soak", "right job").size() + JournalEntries("soak", "wrong job").size());
    int findings = Report("wrong_results", wrong);
    findings += Report("hangs", JournalEntries("soak", "hang "));
    findings += Report("leaked_processes", RunningHosts());
    findings += Report("leaked_files", files);
    // The routes that borrow the default printer share it, and the last gives the user's own back.
    std::vector<std::string> defaultPrinter;
    if (DefaultPrinter() != kOtherPrinter) defaultPrinter.push_back("left as " + Utf8(DefaultPrinter()));
    findings += Report("default_printer", defaultPrinter);
    for (const std::string& kind : JournalEntries("soak", "handles "))
        std::fprintf(stderr, "handle_growth: %s\n", kind.c_str());
    std::printf("handle_growth %d\n", handleGrowth);
    std::printf("wine_com_handles %d\n", SumOf("com-handles "));
    // The stand-in printer side lives in the host's process, so a host that dies takes it along before it can tidy up.
    std::printf("printer_side_files %zu\n", ListFolder(ExchangeFolder()).size());
    return findings + handleGrowth == 0 ? 0 : 1;
}

}  // namespace

extern "C" int wmain(int argc, wchar_t** argv) { return argc == 2 ? Soak(std::stoi(argv[1])) : 2; }

}  // namespace zav::ornivex::printer::test
