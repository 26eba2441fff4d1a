// soak COUNT: has two client processes convert under load and faults, then counts what went wrong or was left behind.
// Meanwhile a receiver of the print events hangs, and processes that announce a job die before its end; a third client
// watches that every job is seen to end. It does not load the DLL itself, or the office suite's pool would still have
// a user.
#include <windows.h>

#include <random>

#include "core/event.h"
#include "core/unique_handle.h"
#include "support/jobs.h"
#include "system/files.h"
#include "system/helper_process.h"

namespace zav::ornivex::printer::test {
namespace {

constexpr int kProcesses = 2;
constexpr int kConversionsPerDeadAnnouncer = 100;
constexpr DWORD kDiedAtStart = 7;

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

// A window that receives the print events, as the library's do, and hangs at the first, as a stuck program would.
class HungReceiver {
public:
    HungReceiver() : m_thread{[this] { Serve(); }} { m_serving.Wait(INFINITE); }
    HungReceiver(const HungReceiver&) = delete;
    HungReceiver& operator=(const HungReceiver&) = delete;
    ~HungReceiver() {
        m_release.Set();
        PostThreadMessageW(m_threadId, WM_QUIT, 0, 0);
        m_thread.join();
    }

private:
    void Serve() {
        m_threadId = GetCurrentThreadId();
        const WNDCLASSW windowClass{.lpfnWndProc = Procedure,
                                    .hInstance = GetModuleHandleW(nullptr),
                                    .lpszClassName = Product()->communicationName};
        RegisterClassW(&windowClass);
        const HWND window = CreateWindowW(windowClass.lpszClassName, L"", 0, 0, 0, 0, 0, nullptr, nullptr,
                                          windowClass.hInstance, nullptr);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
        m_serving.Set();
        for (MSG message; GetMessageW(&message, nullptr, 0, 0) > 0;) DispatchMessageW(&message);
        DestroyWindow(window);
    }

    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        const auto* self = reinterpret_cast<const HungReceiver*>(GetWindowLongPtrW(window, GWLP_USERDATA));
        if (self && message == RegisterWindowMessageW(L"ZAVOrnivex7_PrintInit")) self->m_release.Wait(INFINITE);
        return DefWindowProcW(window, message, wParam, lParam);
    }

    const Event m_serving{Event::kManualReset};
    const Event m_release{Event::kManualReset};
    DWORD m_threadId = 0;
    std::thread m_thread;
};

void LaunchClient(HelperProcess& client, const std::vector<std::wstring>& arguments) {
    CommandLine commandLine{FolderOf(GetModulePath(nullptr)) + L"soak_client.exe"};
    for (const std::wstring& argument : arguments) commandLine.Argument(argument);
    if (client.Launch(commandLine)) client.Resume();
}

// Has processes announce a job and die at its start, one after the other. Notes one that did not.
void KillAnnouncers(int count, std::vector<std::string>& wrong) {
    for (int index = 0; index < count; ++index) {
        HelperProcess announcer;
        LaunchClient(announcer, {L"die", L"dying-" + std::to_wstring(index)});
        if (!announcer.Wait(INFINITE) || announcer.ExitCode() != kDiedAtStart)
            wrong.push_back("an announcer did not die at its job's start");
    }
}

// Runs jobs whose hosts they share, among clients that are killed in mid-job. A killed client's copies stay and its
// PowerPoint may run on, as the README says; so those clients work in a folder of their own, and what they leave is
// ended and removed, as a user would, once none of the user's conversions runs.
void ShareHosts(int count, std::vector<std::string>& wrong) {
    HelperProcess sharers[kProcesses];
    const int jobs = std::max(kProcesses * 8, count / 5);
    for (int index = 0; index < kProcesses; ++index)
        LaunchClient(sharers[index], {L"share", std::to_wstring(index), std::to_wstring((jobs + index) / kProcesses)});

    const std::wstring killedTemp = WorkingFolder() + L"..\\..\\killed-clients";
    CreateDirectoryW(killedTemp.c_str(), nullptr);
    std::mt19937 random{std::random_device{}()};
    for (int index = 0; index < std::max(2, count / 50); ++index) {
        SetEnvironmentVariableW(L"TMP", killedTemp.c_str());
        HelperProcess killed;
        LaunchClient(killed, {L"share-die", L"killed-" + std::to_wstring(index)});
        SetEnvironmentVariableW(L"TMP", nullptr);
        // At any point of its job, often while the host prints; a quick job may have ended by then.
        killed.Wait(std::uniform_int_distribution<DWORD>{500, 4000}(random));
        TerminateProcess(killed.Handle(), 1);
        killed.Wait(INFINITE);
    }
    for (const HelperProcess& sharer : sharers) {
        if (!sharer.Wait(INFINITE) || sharer.ExitCode() != 0u) wrong.push_back("a sharing client did not finish");
    }
    if (!WaitUntil([] { return RunningHosts().empty(); })) EndProcesses(L"POWERPNT.EXE");
    DeleteFolder(killedTemp, true);
}

int Soak(int count) {
    const HungReceiver hung;
    const UniqueHandle done{CreateEventW(nullptr, TRUE, FALSE, L"soak-done")};
    HelperProcess watcher;
    LaunchClient(watcher, {L"watch"});
    WaitUntil([] { return !JournalEntries("soak", "watcher ready").empty(); });

    HelperProcess clients[kProcesses];
    for (int index = 0; index < kProcesses; ++index)
        LaunchClient(clients[index], {std::to_wstring(index), std::to_wstring((count + index) / kProcesses)});
    std::vector<std::string> crashedClients;
    KillAnnouncers(std::max(1, count / kConversionsPerDeadAnnouncer), crashedClients);
    for (const HelperProcess& client : clients) {
        if (!client.Wait(INFINITE) || client.ExitCode() != 0u) crashedClients.push_back("a client did not finish");
    }
    ShareHosts(count, crashedClients);
    SetEvent(done.Get());
    if (!watcher.Wait(INFINITE) || watcher.ExitCode() != 0u) crashedClients.push_back("the watcher did not finish");
    WaitUntil([] { return RunningHosts().empty(); });

    std::vector<std::string> wrong = JournalEntries("soak", "wrong "), files;
    wrong.insert(wrong.end(), crashedClients.begin(), crashedClients.end());
    for (const std::wstring& file : ListFolder(WorkingFolder())) files.push_back(Utf8(file));
    const int handleGrowth = SumOf("handles ");

    std::printf("conversions %zu\n",
                JournalEntries("soak", "right job").size() + JournalEntries("soak", "wrong job").size());
    std::printf("shared_host_conversions %zu\n",
                JournalEntries("soak", "right share").size() + JournalEntries("soak", "wrong share").size());
    const std::vector<std::string> sharedFailures = JournalEntries("soak", "shared-failed ");
    for (const std::string& failure : sharedFailures)
        std::fprintf(stderr, "shared_host_failure: %s\n", failure.c_str());
    std::printf("shared_host_failures %zu\n", sharedFailures.size());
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
    std::printf("watched_jobs %d\n", SumOf("watched "));
    // The stand-in printer side lives in the host's process, so a host that dies takes it along before it can tidy up;
    // an announcer that dies leaves its job's file too.
    std::printf("printer_side_files %zu\n", ListFolder(ExchangeFolder()).size());
    return findings + handleGrowth == 0 ? 0 : 1;
}

}  // namespace

extern "C" int wmain(int argc, wchar_t** argv) { return argc == 2 ? Soak(std::stoi(argv[1])) : 2; }

}  // namespace zav::ornivex::printer::test
