// The routes that make the PDF without printing, as a window that watches all jobs sees them.
#include "core/event.h"
#include "core/message_pump.h"
#include "core/stopwatch.h"
#include "monitor/dispatcher_thread.h"
#include "monitor/exchange_file.h"
#include "monitor/print_events.h"
#include "support/jobs.h"

namespace zav::ornivex::printer::test {
namespace {

using namespace testing;

// Lists `window` in the record of `job`, so that the job's later events reach it and its answers count. Gives the
// record's output file.
std::string ListInRecord(HWND window, WPARAM job) {
    const auto record = std::make_unique<_t_BCastOption>();
    const auto file = ReadJobRecord(static_cast<DWORD>(job), *record);
    record->watcherWindows[0] = window;
    if (file) WriteJobRecord(*file, *record);
    return Utf8(record->outputFileName);
}

/// Lists itself in each job's record, and notes the events in the journal "watcher".
class Watcher : public IDispatchEventListener {
public:
    explicit Watcher(std::optional<PrintEvent> refused = {}) : m_refused{refused} { m_thread.StartServing(); }

private:
    LRESULT OnEvent(HWND window, UINT message, WPARAM job, LPARAM value) override {
        const std::optional<PrintEvent> event = PrintEventOf(message);
        if (event == PrintEvent::kInit) standin::Record("watcher", "init " + ListInRecord(window, job));
        if (event == PrintEvent::kStart) standin::Record("watcher", "start");
        if (event == PrintEvent::kEnd) standin::Record("watcher", "end " + std::to_string(value));
        return event == m_refused ? kAnswerCancel : kAnswerContinue;
    }

    std::optional<PrintEvent> m_refused;
    CDispatcherThread m_thread{this, Product()->communicationName};
};

template <class Job>
void ExpectAnnouncements() {
    const std::string init = "init " + Utf8(OutputPath());
    EventLog listener;
    Job job{Product()};
    job.SetEventListener(&listener);
    {
        const Watcher refusing{PrintEvent::kStart};
        WriteTestFile(L"out.pdf", "earlier");
        EXPECT_EQ(Convert(job, WriteDocument(L"sound.htm")), FailedWith(-5));
        EXPECT_THAT(ReadJournal("watcher"), ElementsAre(init, "start", "end -3", "end -1"));
        EXPECT_EQ(ReadWholeFile(OutputPath()), "earlier");
        EXPECT_THAT(ListFolder(WorkingFolder()), IsEmpty());
    }
    ClearJournal("watcher");
    const Watcher watching;
    EXPECT_EQ(Convert(job, WriteDocument(L"sound.htm")), kConverted);
    EXPECT_EQ(Convert(job, WriteDocument(L"damaged.htm", "unreadable")), FailedWith(-4));
    EXPECT_THAT(ReadJournal("watcher"), ElementsAre(init, "start", "end 0", init, "start", "end -1"));
    EXPECT_THAT(listener.Events(), IsEmpty());
}

TEST(Html, IsAnnouncedToWatchersButNotToItsOwnListener) { ExpectAnnouncements<CHTMLPrintJob>(); }

TEST(OfficeSuite, IsAnnouncedToWatchersButNotToItsOwnListener) { ExpectAnnouncements<COpenOfficePrintJob>(); }

// Takes PrintInit and does not answer it until it is destroyed. Meanwhile its thread either stops, and so hangs, or
// waits and dispatches messages.
class Unanswering : public IDispatchEventListener {
public:
    explicit Unanswering(bool dispatches) : m_dispatches{dispatches} { m_thread.StartServing(); }
    ~Unanswering() override { m_release.Set(); }

    HWND Window() const { return m_thread.GetWindow(); }

private:
    LRESULT OnEvent(HWND, UINT message, WPARAM, LPARAM) override {
        if (PrintEventOf(message) != PrintEvent::kInit) return kAnswerContinue;
        m_dispatches ? WaitForAnyWithMessagePump({m_release.Get()}, INFINITE) : m_release.Wait(INFINITE);
        return kAnswerContinue;
    }

    const bool m_dispatches;
    const Event m_release{Event::kManualReset};
    CDispatcherThread m_thread{this, Product()->communicationName};
};

enum class Thread { kCaller, kRunner, kPool };

class ReceiverThatDoesNotAnswerOn : public TestWithParam<Thread> {
protected:
    ReceiverThatDoesNotAnswerOn() {
        if (GetParam() == Thread::kPool) CConverterManager::GetConverterManager().Initialize();
        job.SetPrintInSeparateThread(GetParam() != Thread::kCaller);
        job.SetInitializationTimeout(kTimeoutMs);
    }
    ~ReceiverThatDoesNotAnswerOn() override { CConverterManager::GetConverterManager().Terminate(); }

    // The milliseconds that a conversion took, which must have succeeded.
    DWORD TimeConversion() {
        const Stopwatch converting;
        EXPECT_EQ(Convert(job, WriteDocument(L"sound.htm")), kConverted);
        return converting.Elapsed();
    }

    static constexpr DWORD kTimeoutMs = 8000;
    CHTMLPrintJob job{Product()};
};

TEST_P(ReceiverThatDoesNotAnswerOn, IsWaitedForOnceAndNoLongerThanTheInitializationTimeOut) {
    const Unanswering busy{true};
    EXPECT_LT(TimeConversion(), 2 * kTimeoutMs);
    EXPECT_LT(TimeConversion(), kTimeoutMs);
}

TEST_P(ReceiverThatDoesNotAnswerOn, IsNotWaitedForOnceItsWindowHangs) {
    const Unanswering hung{false};
    SendNotifyMessageW(hung.Window(), MessageOf(PrintEvent::kInit), 0, 0);
    ASSERT_TRUE(WaitUntil([&] { return IsHungAppWindow(hung.Window()); }));
    EXPECT_LT(TimeConversion(), kTimeoutMs);
}

// Answers the first job's PrintInit once the test lets it, and refuses every later job at its PrintStart.
class LateThenRefusing : public IDispatchEventListener {
public:
    LateThenRefusing() { m_thread.StartServing(); }
    ~LateThenRefusing() override { Release(); }

    void Release() const { m_release.Set(); }
    /// Whether the late answer is on its way within `ms`.
    bool HasAnswered(DWORD ms) const { return m_answered.Wait(ms); }

private:
    LRESULT OnEvent(HWND window, UINT message, WPARAM job, LPARAM) override {
        const std::optional<PrintEvent> event = PrintEventOf(message);
        if (event == PrintEvent::kStart) return m_inits > 1 ? kAnswerCancel : kAnswerContinue;
        if (event != PrintEvent::kInit) return kAnswerContinue;
        if (m_inits++ > 0) {
            // The answers of a job's first event are not looked at.
            ListInRecord(window, job);
            return kAnswerContinue;
        }
        WaitForAnyWithMessagePump({m_release.Get()}, INFINITE);
        m_answered.Set();
        return kAnswerContinue;
    }

    int m_inits = 0;
    const Event m_release{Event::kManualReset};
    const Event m_answered{Event::kManualReset};
    CDispatcherThread m_thread{this, Product()->communicationName};
};

TEST_P(ReceiverThatDoesNotAnswerOn, IsHeardAgainOnceItHasAnsweredLate) {
    job.SetInitializationTimeout(1000);
    const LateThenRefusing receiver;
    EXPECT_EQ(Convert(job, WriteDocument(L"sound.htm")), kConverted);
    receiver.Release();
    ASSERT_TRUE(receiver.HasAnswered(kTimeoutMs));
    EXPECT_EQ(Convert(job, WriteDocument(L"sound.htm")), FailedWith(-5));
}

constexpr const char* kThreadNames[] = {"TheCallingThread", "ARunner", "ThePool"};
INSTANTIATE_TEST_SUITE_P(, ReceiverThatDoesNotAnswerOn, Values(Thread::kCaller, Thread::kRunner, Thread::kPool),
                         [](const auto& row) { return kThreadNames[row.index]; });

}  // namespace
}  // namespace zav::ornivex::printer::test
