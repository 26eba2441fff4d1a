// What the library adds to the time of a conversion, measured through the real DLL.
#include <future>

#include "measure.h"
#include "support/bare_receiver.h"
#include "support/jobs.h"

namespace zav::ornivex::printer::test {
namespace {

// Makes a new job object for each conversion, so the measured time includes setting it up and
// tearing it down.
void ConvertAfresh(const std::wstring& input, const std::wstring& output) {
    CPrintJob job{Product()};
    Insist(Convert(job, input, output) == kConverted, "PrintOut");
}

// The baseline for the overhead: starts the image helper directly, without a job object, and
// returns once it has exited with code 0.
void RunImageHelper(const std::wstring& input, const std::wstring& output) {
    // Kept in a string of its own because CreateProcessW needs a command line buffer that it may
    // write to.
    std::wstring commandLine = L'"' + kProgramFolder + L"ZAVPRNIM.EXE\" /i \"" + input + L"\" /o \"" + output +
                               L"\" /h \"0\" /p \"" + kPdfPrinter + L'"';
    STARTUPINFOW startup{sizeof startup};
    PROCESS_INFORMATION helper{};
    Insist(CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &helper),
           "starting the helper");
    // Waits for the process and for window messages at once. A plain wait would leave a program
    // that sends a message to a window of this thread blocked, and the helper might then never
    // end.
    while (MsgWaitForMultipleObjects(1, &helper.hProcess, FALSE, INFINITE, QS_ALLINPUT) != WAIT_OBJECT_0) {
        for (MSG message; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);) DispatchMessageW(&message);
    }
    DWORD exitCode = 1;
    Insist(GetExitCodeProcess(helper.hProcess, &exitCode) && exitCode == 0, "the helper's job");
    CloseHandle(helper.hThread);
    CloseHandle(helper.hProcess);
}

// Divides the two times within each run and takes the median of the 21 ratios, so that a slow
// spell of the machine tends to hit both sides. With 1.2 s through the library and 1.0 s for the
// helper alone, a run gives 1.2.
double OverheadRatio() {
    const std::wstring input = WriteDocument(L"one page.png");
    return MedianOf(21, [&] {
        const double library = Seconds([&] { ConvertAfresh(input, OutputPath()); });
        // Set up after the library's conversion has been timed and before the helper's timing
        // starts, so it counts in neither.
        const BareReceiver receiver;
        return library / Seconds([&] { RunImageHelper(input, receiver.output); });
    });
}

// Compares the same eight jobs run in turn and at once: 4 s in turn against 1 s together gives 4.
double ParallelSpeedup() {
    constexpr int kJobs = 8;
    const std::wstring input = WriteDocument(L"slow.png", "delay page-1 500");
    const auto runAll = [&](std::launch policy) {
        std::vector<std::future<void>> jobs;
        for (int job = 0; job < kJobs; ++job)
            jobs.push_back(std::async(policy, ConvertAfresh, input, TestPath(std::to_wstring(job) + L".pdf")));
        // Under the deferred policy a job runs only here, inside get() on this thread, which puts
        // the jobs in sequence. Under async each has its own thread and get() just waits for it.
        for (auto& job : jobs) job.get();
    };

    // Initialize and Terminate enclose all the runs, so neither is timed and both policies meet
    // the manager in the same state.
    CConverterManager::GetConverterManager().Initialize();
    const double speedup = MedianOf(3, [&] {
        return Seconds([&] { runAll(std::launch::deferred); }) / Seconds([&] { runAll(std::launch::async); });
    });
    CConverterManager::GetConverterManager().Terminate();
    return speedup;
}

// A count, not a time: one run gives the median.
double WordRoundTripsPerCall() {
    CWordPrintJob job{Product()};
    job.Set_ConvertBookmarks(1);
    const std::wstring input = WriteDocument(L"long.docx", R"(pages 20
text "A line of words, blanks and punctuation:")");
    Insist(Convert(job, input) == kConverted, "the Word job");

    // The totals at the first Close, which follows the walk.
    double lookups = 0, calls = 0;
    const std::vector<std::string> totals = JournalEntries("WINWORD.EXE", "calls ");
    // The empty check has to come before totals[0], and both numbers must be read, or the quotient
    // below would rest on the initial zeros.
    Insist(!totals.empty() && std::sscanf(totals[0].c_str(), "GetIDsOfNames=%lf Invoke=%lf", &lookups, &calls) == 2,
           "Word's count");
    // 1 means that no call needed a name lookup, 2 that each needed one; 50 lookups for 1,000
    // calls give 1.05.
    return (lookups + calls) / calls;
}

}  // namespace

// C linkage lets the runtime find the entry point although it stands in a namespace. Figures
// appear one by one, so a failure keeps those already printed.
extern "C" int wmain() {
    Report("overhead_ratio", OverheadRatio());
    Report("parallel_speedup", ParallelSpeedup());
    Report("word_round_trips_per_call", WordRoundTripsPerCall());
    return 0;
}

}  // namespace zav::ornivex::printer::test
