#pragma once

// What the tests of whole conversions need.
#include <zavprnlib/zavprnlib.h>

#include <objbase.h>

#include <chrono>
#include <functional>
#include <future>
#include <ostream>

#include "support/testing.h"

namespace zav::ornivex::printer::test {

inline const std::wstring kPdfPrinter = L"Ornivex SDK 7";
/// The default printer of a fresh prefix.
inline const std::wstring kOtherPrinter = L"Office Laser";

/// The installed product's record.
const ZAVPRODUCTINFO* Product();
std::wstring WorkingFolder();
std::wstring DefaultPrinter();
/// Leaves in the working folder what a client leaves that exits before the deletion of its job's folder is done: the
/// folder, with parts in it, and its free mark.
void LeaveAbandonedJobFolder();

/// How a PrintOut ended.
struct Outcome {
    prnResult thrown;
    prnConversionResult conversion;

    bool operator==(const Outcome&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Outcome& outcome) {
        return out << "thrown " << outcome.thrown << ", conversion result " << outcome.conversion;
    }
};

inline constexpr Outcome kConverted{prnSuccess, prnConversionSuccess};
constexpr Outcome FailedWith(int conversionResult) {
    return {prnConversionFailed, prnConversionResult{conversionResult}};
}

/// Where Convert writes unless it is told otherwise.
std::wstring OutputPath();
Outcome Convert(CPrintJob& job, const std::wstring& input, const std::wstring& output = OutputPath());

/// The processes that have this image name.
std::vector<DWORD> FindProcesses(const std::wstring& imageName);
int CountProcesses(const std::wstring& imageName);
/// Terminates every process of this image name.
void EndProcesses(const std::wstring& imageName);

/// Runs `call` on a thread of its own, in a single-threaded apartment as a client's, and gives its result. A call that
/// has not returned within `patience` fails the test, and has the processes of `hostImage` ended so that it returns and
/// the test goes on.
template <class Result>
Result ReturnsWithin(std::chrono::milliseconds patience, const std::wstring& hostImage, std::function<Result()> call) {
    std::future<Result> result = std::async(std::launch::async, [&call] {
        CoInitialize(nullptr);
        Result returned = call();
        CoUninitialize();
        return returned;
    });
    if (result.wait_for(patience) != std::future_status::ready) {
        ADD_FAILURE() << "still waiting after " << patience.count() << " ms";
        EndProcesses(hostImage);
    }
    return result.get();
}

/// Expects every process of `hostImage` to end, having been given back what its clients opened in it, and the working
/// folder to be empty.
void ExpectNothingLeftBehind(const std::wstring& hostImage);

/// Notes the events that it hears as "init", "update", "start", "page N" and "end RESULT".
class EventLog : public IPrinterEventListener {
public:
    std::vector<std::string> Events() const;

    /// Decides the response to an event; `info` is null for those that carry none.
    std::function<prnMonitorResponse(const std::string& event, CPrintJobInfo* info)> respond;

private:
    prnMonitorResponse OnPrinterInit(unsigned long, CPrintJobInfo* info) override { return Note("init", info); }
    prnMonitorResponse OnPrinterUpdate(unsigned long, CPrintJobInfo* info) override { return Note("update", info); }
    prnMonitorResponse OnPrinterStart(unsigned long) override { return Note("start"); }
    prnMonitorResponse OnPageStart(unsigned long, long page) override { return Note("page " + std::to_string(page)); }
    prnMonitorResponse OnPrinterEnd(unsigned long, prnPrinterResult result) override {
        return Note("end " + std::to_string(result));
    }
    prnMonitorResponse Note(const std::string& event, CPrintJobInfo* info = nullptr);

    mutable std::mutex m_lock;
    std::vector<std::string> m_events;
};

/// A job in pages of its own, which become unreadable when it is deleted, so that any later use of it fails at once.
template <class Job>
class Guarded : public Job {
public:
    using Job::Job;

    static void* operator new(std::size_t size) {
        void* const memory = VirtualAlloc(nullptr, size, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
        if (!memory) throw std::bad_alloc{};
        return memory;
    }
    // The pages stay reserved, so that nothing else comes to lie there.
    static void operator delete(void* memory, std::size_t size) {
        DWORD previous = 0;
        VirtualProtect(memory, size, PAGE_NOACCESS, &previous);
    }
};

/// Deletes its job when it hears of the event that it is made for, such as "init" or "end".
class DeletingListener : public EventLog {
public:
    DeletingListener(CPrintJob* job, const std::string& event);

private:
    CPrintJob* m_job;
};

/// What a PrintOut of a job that its listener deletes threw; prnSuccess when it returned.
prnResult PrintOutDeleted(CPrintJob* job, const std::string& event, const std::wstring& input);

}  // namespace zav::ornivex::printer::test
