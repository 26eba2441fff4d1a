// soak_client INDEX COUNT: one client process of the soak test. It converts on several threads, a fifth of the time
// with a host that crashes, hangs or refuses, and notes what it finds in the journal "soak".
// soak_client watch: watches every job until the event "soak-done", and notes those that it never saw end.
// soak_client die NAME: announces a job of its own and dies at the job's start.
// soak_client share INDEX COUNT: converts on several threads over the routes whose jobs share one host, with faults.
// soak_client share-die NAME: converts one such job, until the soak kills it.
#include <windows.h>

#include <objbase.h>

#include <map>
#include <mutex>
#include <numeric>
#include <optional>
#include <random>
#include <thread>

#include "support/handles.h"
#include "support/pdf.h"
#include "support/routes.h"

namespace zav::ornivex::printer::test {
namespace {

constexpr int kThreadsPerProcess = 4;
constexpr int kFaultEvery = 5;
// Longer than any job may take, with all its time-outs and its wait in a queue.
constexpr ULONGLONG kHangMs = 300'000;

void Note(const std::string& line) { standin::Record("soak", line); }

struct Stage {
    std::string name;
    int jobCount;
    int faultEvery;
    bool withAutomation = true;
    const std::vector<Route>* routes = &Routes();
    /// The jobs share their hosts, so that one's fault may fail another: only a PDF with a page that is not the job's
    /// own, or a converted one without all of them, is wrong.
    bool sharedHosts = false;
};

// Gives a job its host to itself: holds the host's queue for all processes, and has every process of the host that
// starts meanwhile follow a script.
class HostToItself {
public:
    HostToItself(const Route& route, const std::string& script)
        : m_image{route.hostImage}, m_queue{CreateHeldMutex(route.queue, UserOnlySecurityText())} {
        // Held already if this made it, else once another conversion lets go of it.
        WaitForSingleObject(m_queue, INFINITE);
        ScriptHost(m_image, script);
    }
    HostToItself(const HostToItself&) = delete;
    HostToItself& operator=(const HostToItself&) = delete;
    ~HostToItself() {
        ScriptHost(m_image, "");
        while (ReleaseMutex(m_queue)) {  // As often as it was taken.
        }
        CloseHandle(m_queue);
    }

private:
    const char* m_image;
    HANDLE m_queue;
};

bool HoldsOthersPages(const std::wstring& output, const std::string& name) {
    return std::ranges::any_of(PdfPageTexts(output),
                               [&](const std::string& page) { return !page.starts_with(name + " page "); });
}

void RunJob(const Route& route, const Fault* fault, const std::string& name, bool sharedHost) {
    const std::string script = "pages 2\ntext " + name + '\n' + (fault ? fault->script : "");
    const std::wstring input = route.writeInput(Wide(name) + route.extension, script);
    const std::wstring output = input + L".pdf";
    const std::unique_ptr<CPrintJob> job = route.makeJob();
    if (fault && fault->shorten) std::invoke(fault->shorten, *job, fault->shortenTo);
    if (fault && fault->withoutInitializationTimeout) job->SetInitializationTimeout(0);
    std::optional<HostToItself> alone;
    if (fault && !fault->hostScript.empty()) {
        alone.emplace(route, fault->hostScript);
        route.stopQueueing(*job);
    }
    EventLog refuser;
    if (fault && fault->refusal != prnMonitorContinue) {
        refuser.respond = [fault](const std::string& event, CPrintJobInfo*) {
            return event == "init" ? fault->refusal : prnMonitorContinue;
        };
        job->SetEventListener(&refuser);
    }

    const Outcome outcome = Convert(*job, input, output);
    alone.reset();
    const bool converted =
        outcome == kConverted && PdfPageTexts(output) == std::vector{name + " page 1", name + " page 2"};
    bool right = fault && fault->result != 0 ? outcome == FailedWith(fault->result) : converted;
    if (sharedHost) {
        right = outcome == kConverted ? converted : !HoldsOthersPages(output, name);
        if (outcome != kConverted)
            Note("shared-failed " + name + ' ' + route.name + " (" + (fault ? fault->script : "no fault") +
                 "): " + testing::PrintToString(outcome));
    }
    Note(right ? "right " + name
               : "wrong " + name + ' ' + route.name + " (" + (fault ? fault->script : "no fault") +
                     "): " + testing::PrintToString(outcome));
    DeleteFileW(input.c_str());
    DeleteFileW(output.c_str());
}

// Runs the jobs on all threads. The routes take turns, and each meets its faults in turn.
void RunJobs(const std::string& client, const Stage& stage) {
    const std::string prefix = stage.name + client + '-';
    std::vector<int> order(stage.jobCount);
    std::iota(order.begin(), order.end(), 0);
    std::ranges::shuffle(order, std::mt19937{std::random_device{}()});

    std::atomic<int> next = 0, running = kThreadsPerProcess;
    std::atomic<ULONGLONG> busySince[kThreadsPerProcess]{};
    std::vector<std::jthread> threads;
    for (auto& since : busySince) {
        threads.emplace_back([&] {
            CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
            for (int turn; (turn = next++) < stage.jobCount;) {
                const std::vector<Route>& routes = *stage.routes;
                const int number = order[turn], round = number / static_cast<int>(routes.size());
                const Route& route = routes[number % routes.size()];
                if (route.automated && !stage.withAutomation) continue;
                const bool faulty = (number % routes.size() + round) % stage.faultEvery == 0;
                since = GetTickCount64();
                RunJob(route, faulty ? &route.faults[round / stage.faultEvery % route.faults.size()] : nullptr,
                       prefix + std::to_string(number), stage.sharedHosts);
            }
            CoUninitialize();
            since = 0;
            --running;
        });
    }

    const auto hangs = [](const std::atomic<ULONGLONG>& since) {
        const ULONGLONG start = since;
        return start != 0 && GetTickCount64() - start > kHangMs;
    };
    for (; running > 0; Sleep(200)) {
        if (std::ranges::none_of(busySince, hangs)) continue;
        Note("hang in " + prefix);
        TerminateProcess(GetCurrentProcess(), 1);
    }
}

// The first process converts on the pool, the second on one-off threads.
void RunClient(const std::string& name, int jobCount) {
    const auto handlesAfter = [&](const Stage& stage) {
        CConverterManager& manager = CConverterManager::GetConverterManager();
        if (name == "0") manager.Initialize();
        RunJobs(name, stage);
        manager.Terminate();
        return CountOwnHandles();
    };
    const int twoRounds = 2 * static_cast<int>(Routes().size());
    HandleCount warm = handlesAfter({"warm", twoRounds, 2});
    HandleCount soaked = handlesAfter({"job", jobCount, kFaultEvery});
    // Wine's COM keeps a few events and pipes whenever a server is gone before its proxies, whoever the client is; even
    // an orderly Quit can win that race. So these two kinds are only judged over a last stage without COM servers.
    const HandleCount last = handlesAfter({"last", 2 * twoRounds, 2, false});
    for (const auto& [kind, count] : last) {
        const bool keptByCom = kind == "Event" || kind == "Pipe";
        if (keptByCom) Note("com-handles " + std::to_string(soaked[kind] - warm[kind]));
        const int growth = count - (keptByCom ? soaked : warm)[kind];
        if (growth > 0) Note("handles " + std::to_string(growth) + ' ' + kind);
    }
}

// Notes every job that it sees begin, and forgets it when it sees it end.
class JobWatcher : public IPrinterEventListener {
public:
    std::map<unsigned long, DWORD> OpenJobs() const {
        const std::scoped_lock lock{m_lock};
        return m_open;
    }
    int Seen() const { return m_seen; }

private:
    prnMonitorResponse OnPrinterInit(unsigned long job, CPrintJobInfo* info) override {
        const std::scoped_lock lock{m_lock};
        m_open[job] = info->GetPID();
        ++m_seen;
        return prnMonitorContinue;
    }
    prnMonitorResponse OnPrinterUpdate(unsigned long, CPrintJobInfo*) override { return prnMonitorContinue; }
    prnMonitorResponse OnPrinterStart(unsigned long) override { return prnMonitorContinue; }
    prnMonitorResponse OnPageStart(unsigned long, long) override { return prnMonitorContinue; }
    prnMonitorResponse OnPrinterEnd(unsigned long job, prnPrinterResult) override {
        const std::scoped_lock lock{m_lock};
        m_open.erase(job);
        return prnMonitorContinue;
    }

    mutable std::mutex m_lock;
    std::map<unsigned long, DWORD> m_open;
    std::atomic<int> m_seen = 0;
};

int Watch() {
    JobWatcher watcher;
    CPrinterMonitor monitor{Product()};
    monitor.SetEventListener(&watcher);
    monitor.Begin();
    Note("watcher ready");
    const HANDLE done = OpenEventW(SYNCHRONIZE, FALSE, L"soak-done");
    WaitForSingleObject(done, INFINITE);
    CloseHandle(done);
    // A job whose printer died is reported ended at the monitor's next look.
    WaitUntil([&] { return watcher.OpenJobs().empty(); });
    for (const auto& [job, process] : watcher.OpenJobs())
        Note("wrong unended job " + std::to_string(job) + " of process " + std::to_string(process));
    Note("watched " + std::to_string(watcher.Seen()));
    monitor.End();
    return 0;
}

constexpr int kDiedAtStart = 7;

// Ends its process at the start of a job that the process announces itself, before it can announce the job's end.
class Suicide : public IPrinterEventListener {
    prnMonitorResponse OnPrinterInit(unsigned long job, CPrintJobInfo* info) override {
        if (info->GetPID() == GetCurrentProcessId()) m_ownJob = job;
        return prnMonitorContinue;
    }
    prnMonitorResponse OnPrinterUpdate(unsigned long, CPrintJobInfo*) override { return prnMonitorContinue; }
    prnMonitorResponse OnPrinterStart(unsigned long job) override {
        if (job == m_ownJob) TerminateProcess(GetCurrentProcess(), kDiedAtStart);
        return prnMonitorContinue;
    }
    prnMonitorResponse OnPageStart(unsigned long, long) override { return prnMonitorContinue; }
    prnMonitorResponse OnPrinterEnd(unsigned long, prnPrinterResult) override { return prnMonitorContinue; }

    std::atomic<unsigned long> m_ownJob = 0;
};

int Die(const std::string& name) {
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    Suicide suicide;
    CPrinterMonitor monitor{Product()};
    monitor.SetEventListener(&suicide);
    monitor.Begin();
    CHTMLPrintJob job{Product()};
    const std::wstring input = WriteDocument(Wide(name) + L".html", "pages 2\ntext " + name);
    Convert(job, input, input + L".pdf");
    return 0;
}

// A client that is killed while its job may be printing in the host that other jobs share.
int ConvertUntilKilled(const std::string& name) {
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    const Route& route = SharingRoutes()[name.back() % SharingRoutes().size()];
    const std::wstring input =
        route.writeInput(Wide(name) + route.extension, "pages 2\ntext " + name + "\ndelay before-init 1000");
    Convert(*route.makeJob(), input, input + L".pdf");
    return 0;
}

}  // namespace

extern "C" int wmain(int argc, wchar_t** argv) {
    const std::string mode = argc > 1 ? Utf8(argv[1]) : "";
    if (mode == "watch") return Watch();
    if (mode == "die" && argc == 3) return Die(Utf8(argv[2]));
    if (mode == "share-die" && argc == 3) return ConvertUntilKilled(Utf8(argv[2]));
    if (mode == "share" && argc == 4) {
        RunJobs(Utf8(argv[2]), {"share", std::stoi(argv[3]), kFaultEvery, true, &SharingRoutes(), true});
        return 0;
    }
    RunClient(mode, std::stoi(argv[2]));
    return 0;
}

}  // namespace zav::ornivex::printer::test
