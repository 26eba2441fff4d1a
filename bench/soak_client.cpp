// soak_client INDEX COUNT: one client process of the soak test. It converts on several threads, a fifth of the time
// with a host that crashes, hangs or refuses, and notes what it finds in the journal "soak".
#include <windows.h>

#include <objbase.h>
#include <winternl.h>

#include <numeric>
#include <random>
#include <span>
#include <thread>

#include "soak_routes.h"
#include "support/pdf.h"

namespace zav::ornivex::printer::test {
namespace {

constexpr int kThreadsPerProcess = 4;
constexpr int kFaultEvery = 5;
// Longer than any job may take, with all its time-outs and its wait in a queue.
constexpr ULONGLONG kHangMs = 300'000;

void Note(const std::string& line) { standin::Record("soak", line); }

struct HandleCount {
    int eventsAndPipes = 0;
    int others = 0;

    int Total() const { return eventsAndPipes + others; }
};

bool IsEventOrPipe(HANDLE handle) {
    struct {
        UNICODE_STRING name;
        std::byte rest[1024];
    } type{};
    NtQueryObject(handle, ObjectTypeInformation, &type, sizeof type, nullptr);
    const std::wstring_view name{type.name.Buffer, type.name.Length / sizeof(wchar_t)};
    return name == L"Event" || (name == L"File" && GetFileType(handle) == FILE_TYPE_PIPE);
}

HandleCount CountOwnHandles() {
    std::vector<std::byte> buffer(8 << 20);
    NtQuerySystemInformation(SystemHandleInformation, buffer.data(), static_cast<ULONG>(buffer.size()), nullptr);
    const auto* table = reinterpret_cast<const SYSTEM_HANDLE_INFORMATION*>(buffer.data());
    HandleCount count;
    for (const SYSTEM_HANDLE_ENTRY& entry : std::span{&table->Handle[0], table->Count}) {
        if (entry.OwnerPid == GetCurrentProcessId())
            ++(IsEventOrPipe(ULongToHandle(entry.HandleValue)) ? count.eventsAndPipes : count.others);
    }
    if (count.Total() == 0) throw std::runtime_error{"cannot list the handles"};
    return count;
}

struct Stage {
    std::string name;
    int jobCount;
    int faultEvery;
    bool withAutomationFaults = true;
};

void RunJob(const Route& route, const Fault* fault, const std::string& name) {
    const std::string script = "pages 2\ntext " + name + '\n' + (fault ? fault->script : "");
    const std::wstring input = route.writeInput(Wide(name) + route.extension, script);
    const std::wstring output = input + L".pdf";
    const std::unique_ptr<CPrintJob> job = route.makeJob();
    if (fault && fault->shorten) std::invoke(fault->shorten, *job, kHangTimeoutMs);

    const Outcome outcome = Convert(*job, input, output);
    const bool right =
        fault ? outcome == FailedWith(fault->result)
              : outcome == kConverted && PdfPageTexts(output) == std::vector{name + " page 1", name + " page 2"};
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
                const int number = order[turn], round = number / static_cast<int>(Routes().size());
                const Route& route = Routes()[number % Routes().size()];
                const bool faulty = (number % Routes().size() + round) % stage.faultEvery == 0 &&
                                    (stage.withAutomationFaults || !route.automated);
                since = GetTickCount64();
                RunJob(route, faulty ? &route.faults[round / stage.faultEvery % route.faults.size()] : nullptr,
                       prefix + std::to_string(number));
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
    const HandleCount warm = handlesAfter({"warm", twoRounds, 2});
    const HandleCount soaked = handlesAfter({"job", jobCount, kFaultEvery});
    // Wine's COM keeps a few events and pipes whenever a server dies under its proxies, whoever the client is. So these
    // two kinds are only judged over a last stage in which no automation server is made to fail.
    const HandleCount last = handlesAfter({"calm", twoRounds, 2, false});
    Note("handles " +
         std::to_string(std::max(soaked.others - warm.others, 0) + std::max(last.Total() - soaked.Total(), 0)));
    Note("com-handles " + std::to_string(soaked.eventsAndPipes - warm.eventsAndPipes));
}

}  // namespace

extern "C" int wmain(int, wchar_t** argv) {
    RunClient(Utf8(argv[1]), std::stoi(argv[2]));
    return 0;
}

}  // namespace zav::ornivex::printer::test
