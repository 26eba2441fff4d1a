/*
 * Checks how an announced print job reaches those who follow it, from init through start to its
 * end, by window messages or, without a window, by a pipe. Receiver and CPrinterMonitor with an
 * EventLog take the receiving side; the tests send either through AnnouncedJob or through the
 * Broadcast functions on a block of their own. A receiver has to be listening before the first
 * event it is to see, and the exchange folder must be empty after each test of the fixture.
 */
#include "monitor/announced_job.h"

#include "core/event.h"
#include "core/stopwatch.h"
#include "monitor/dispatcher_thread.h"
#include "monitor/exchange_file.h"
#include "monitor/message_server.h"
#include "support/jobs.h"
#include "support/role_process.h"
#include "system/files.h"

namespace zav::ornivex::printer::test {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using EarlyEnd = AnnouncedJob::EarlyEnd;

constexpr const wchar_t* kEventPipe = L"\\\\.\\pipe\\ZAVOrnivex7_bcast1";

// A window that notes the events as "NAME VALUE".
class Receiver : public IDispatchEventListener {
public:
    Receiver() { m_thread.StartServing(); }

    HWND Window() const { return m_thread.GetWindow(); }
    std::vector<std::string> TakeEvents() {
        const std::scoped_lock lock{m_lock};
        return std::exchange(m_events, {});
    }

    std::function<LRESULT(PrintEvent)> answer = [](PrintEvent) { return 0; };

private:
    LRESULT OnEvent(HWND, UINT message, WPARAM, LPARAM value) override {
        const PrintEvent event = *PrintEventOf(message);
        // Anything but init and start is noted as an end, kUpdate included.
        const char* name = event == PrintEvent::kInit ? "init " : event == PrintEvent::kStart ? "start " : "end ";
        // The answer runs before the lock is taken, so one that blocks does not hold up
        // TakeEvents, and its event is noted only after it returns.
        const LRESULT result = answer(event);
        const std::scoped_lock lock{m_lock};
        m_events.push_back(name + std::to_string(value));
        return result;
    }

    std::mutex m_lock;
    std::vector<std::string> m_events;
    // Declared last, so it is destroyed first, while the lock, the list and the answer that its
    // events use still exist.
    CDispatcherThread m_thread{this, Product()->communicationName};
};

class AnnouncedJobs : public testing::Test {
protected:
    // Finds any exchange file that a test left behind, so tests that cause one to stay must delete
    // it themselves.
    void TearDown() override { EXPECT_THAT(ListFolder(ExchangeFolder()), IsEmpty()); }

    static std::unique_ptr<PrintEventBlock> NewBlock() {
        auto block = std::make_unique<PrintEventBlock>();
        block->productInfo = *Product();
        block->record.size = sizeof block->record;
        // As an announced job's record names its announcer.
        block->record.processId = GetCurrentProcessId();
        return block;
    }

    const CConversionInfo request{L"in", L"C:\\out.pdf", L"", 0, 0, 0, Product(), -1, -1};
};

TEST_F(AnnouncedJobs, EndHoweverTheirScopeIsLeft) {
    Receiver receiver;
    // Answers to a broadcast are not looked at.
    receiver.answer = [](PrintEvent) { return kAnswerCancel; };
    // The way out decides the value: End(true) gives 0, while End(false) and an exception that
    // unwinds the job both give -1.
    const std::pair<std::function<void(AnnouncedJob&)>, const char*> cases[] = {
        {[](AnnouncedJob& job) { job.End(true); }, "end 0"},
        {[](AnnouncedJob& job) { job.End(false); }, "end -1"},
        {[](AnnouncedJob&) { throw std::bad_alloc{}; }, "end -1"},
    };
    for (const auto& [leave, end] : cases) {
        Attempt([&] {
            AnnouncedJob job{request, EarlyEnd::kRepeated};
            ASSERT_TRUE(job.Init() && job.Start());
            EXPECT_EQ(ListFolder(ExchangeFolder()).size(), 1u);
            leave(job);
        });
        EXPECT_THAT(receiver.TakeEvents(), ElementsAre("init 0", "start 0", end));
    }
}

TEST_F(AnnouncedJobs, FailWithoutAReceiver) {
    AnnouncedJob job{request, EarlyEnd::kFinal};
    EXPECT_FALSE(job.Init());
    EXPECT_THAT(ListFolder(ExchangeFolder()), IsEmpty());
}

TEST_F(AnnouncedJobs, EndByDeletingTheirOwnFileAndNoOtherOfTheirNumber) {
    const auto block = NewBlock();
    BroadcastPrintInit(*block);
    std::wstring own;
    ASSERT_EQ(GetExchangeFilePath(block->jobNumber, own), block->jobNumber);
    // A cleaner of temporary files takes the job's own, and a printer side under another account has a job of that
    // number in the machine's folder.
    ASSERT_TRUE(DeleteFileW(own.c_str()));
    // With its own file gone, the same number now leads to a different path.
    std::wstring others;
    ASSERT_EQ(GetExchangeFilePath(block->jobNumber, others), block->jobNumber);
    ASSERT_NE(others, own);
    ASSERT_TRUE(WriteExchangeFile(block->record, others));

    BroadcastPrintEnd(*block, 0);
    EXPECT_TRUE(FileExists(others));
    DeleteFileW(others.c_str());
}

TEST_F(AnnouncedJobs, AreShownToAPrinterMonitorWhichMayCancelThem) {
    // A cancel at the start gives an end of -2; with kRepeated the End(false) that follows adds
    // one of -1, with kFinal it does not.
    const struct {
        prnMonitorResponse atStart;
        EarlyEnd earlyEnd;
        std::vector<std::string> events;
    } cases[] = {
        {prnMonitorAbort, EarlyEnd::kRepeated, {"init", "start", "end 0"}},
        {prnMonitorCancel, EarlyEnd::kFinal, {"init", "start", "end -2"}},
        {prnMonitorCancel, EarlyEnd::kRepeated, {"init", "start", "end -2", "end -1"}},
    };
    for (const auto& [atStart, earlyEnd, events] : cases) {
        EventLog log;
        log.respond = [&](const std::string& event, CPrintJobInfo* info) {
            if (info) {
                EXPECT_STREQ(info->GetOutputFileName(), L"C:\\out.pdf");
                EXPECT_DOUBLE_EQ(info->GetPaperWidth(), 10);
            }
            return event == "start" ? atStart : prnMonitorContinue;
        };
        CPrinterMonitor monitor{Product()};
        monitor.SetEventListener(&log);
        monitor.Begin();

        DEVMODEW devMode{};
        devMode.dmOrientation = DMORIENT_PORTRAIT;
        // In tenths of a millimetre: 2540 is 254 mm, the 10 inches that the listener expects.
        devMode.dmPaperWidth = 2540;
        AnnouncedJob job{request, earlyEnd};
        job.SetDevMode(devMode);
        ASSERT_TRUE(job.Init());
        job.End(job.Start());
        EXPECT_THAT(log.Events(), ElementsAreArray(events));
    }
}

TEST_F(AnnouncedJobs, GoOnWhenTheirWatcherHasGone) {
    EventLog log;
    CPrinterMonitor monitor{Product()};
    monitor.SetEventListener(&log);
    monitor.Begin();
    AnnouncedJob job{request, EarlyEnd::kFinal};
    ASSERT_TRUE(job.Init());
    monitor.End();
    EXPECT_TRUE(job.Start());
}

TEST_ROLE(DyingAnnouncer) {
    const CConversionInfo request{L"in", L"C:\\out.pdf", L"", 0, 0, 0, Product(), -1, -1};
    AnnouncedJob job{request, EarlyEnd::kFinal};
    if (!job.Init() || !job.Start()) return 1;
    // Ends the process without running destructors, so the job's own cleanup never happens; the
    // code 3 tells this from the 1 of a failed start.
    TerminateProcess(GetCurrentProcess(), 3);
    return 0;
}

TEST_F(AnnouncedJobs, WhoseProcessDiesAreSeenToEndWithinTheScanOfTheirWatchers) {
    EventLog log;
    CPrinterMonitor monitor{Product()};
    monitor.SetEventListener(&log);
    monitor.Begin();
    EXPECT_EQ(RoleProcess{L"DyingAnnouncer"}.Wait(), 3);
    // Started only once the process is gone, so that the limit measures how soon the monitor
    // notices, not the process's own run.
    const Stopwatch sinceDeath;
    EXPECT_TRUE(WaitUntil([&] { return log.Events().size() == 3; }));
    EXPECT_LT(sinceDeath.Elapsed(), 5000u);
    EXPECT_THAT(log.Events(), ElementsAre("init", "start", "end -1"));
    // The one thing that the dead process leaves behind.
    for (const std::wstring& file : ListFolder(ExchangeFolder()))
        DeleteFileW((ExchangeFolder() + L'\\' + file).c_str());
}

TEST_F(AnnouncedJobs, SendLaterEventsOnlyToTheWindowsOfTheRecord) {
    Receiver owner, first, second, behindTheGap;
    second.answer = [](PrintEvent) { return kAnswerCancel; };
    const auto block = NewBlock();
    block->jobNumber = 7;
    block->record.ownerWindow = owner.Window();
    EXPECT_EQ(BroadcastPrintStart(*block), Delivery::kDelivered);

    block->record.watcherWindows[0] = first.Window();
    block->record.watcherWindows[1] = second.Window();
    // Index 2 stays empty, and the windows are taken only up to the first gap, so this one gets
    // nothing.
    block->record.watcherWindows[3] = behindTheGap.Window();
    EXPECT_EQ(BroadcastPrintStart(*block), Delivery::kRefused);
    EXPECT_THAT(owner.TakeEvents(), ElementsAre("start 0", "start 0"));
    EXPECT_THAT(first.TakeEvents(), ElementsAre("start 0"));
    EXPECT_THAT(behindTheGap.TakeEvents(), IsEmpty());
}

TEST_F(AnnouncedJobs, TurnToThePipeWhenThereIsNoWindow) {
    std::vector<std::vector<int>> requests;
    PipeDispatcher pipe{MakePipeService<std::array<int, 5>, std::int64_t>(
        kEventPipe,
        [&](const std::array<int, 5>& words, std::int64_t&) { requests.emplace_back(words.begin(), words.end()); })};
    pipe.StartServing();

    const auto block = NewBlock();
    EXPECT_EQ(BroadcastPrintInit(*block), Delivery::kDelivered);
    const auto job = static_cast<int>(block->jobNumber);
    // Waits until an instance of the pipe is free again after the first request, as the second
    // could otherwise find it busy.
    WaitNamedPipeW(kEventPipe, NMPWAIT_WAIT_FOREVER);
    EXPECT_EQ(BroadcastPrintEnd(*block, -3), Delivery::kDelivered);
    // Stopped before the check, so that no handler still writes to requests.
    pipe.Stop();
    // The last two words are the 64-bit value in halves, low first: -3 becomes -3 and -1.
    EXPECT_THAT(requests, ElementsAre(ElementsAre(0xE70001, job, 0, 0, 0), ElementsAre(0xE70005, job, 0, -3, -1)));
}

TEST_F(AnnouncedJobs, WaitOnlyOnceForASlowMonitorWhoseLateAnswerLeavesNoTrace) {
    // With the pipe's name taken, the monitor can only be reached at its window.
    const UniqueHandle useless{CreateNamedPipeW(kEventPipe, PIPE_ACCESS_INBOUND, 0, 1, 0, 0, 0, nullptr)};
    const Event release{Event::kManualReset};
    EventLog log;
    log.respond = [&](const std::string&, CPrintJobInfo*) {
        release.Wait(INFINITE);
        return prnMonitorCancel;
    };
    CPrinterMonitor monitor{Product()};
    monitor.SetEventListener(&log);
    monitor.Begin();
    Receiver other;
    const auto block = NewBlock();
    block->answerTimeoutMs = 200;
    BroadcastPrintInit(*block);
    EXPECT_TRUE(WaitUntil([&] { return !log.Events().empty(); }));
    // From here a wait for the monitor would never end, since release is set only further down;
    // returning at all shows that it is not waited for again.
    block->answerTimeoutMs = INFINITE;
    BroadcastPrintStart(*block);
    BroadcastPrintEnd(*block, 0);

    // The late answer arrives while another one is awaited.
    other.answer = [&](PrintEvent) {
        release.Set();
        // Holds back the 7 until the monitor has logged all three events, so that its late cancel
        // comes while SendEvent still waits and would show if taken for this answer.
        WaitUntil([&] { return log.Events().size() == 3; });
        return 7;
    };
    EXPECT_EQ(SendEvent(other.Window(), PrintEvent::kUpdate, 1, 0, INFINITE), 7);
    EXPECT_THAT(log.Events(), ElementsAre("init", "start", "end 0"));
}

TEST_F(AnnouncedJobs, StopWaitingWhenTheWindowEnds) {
    const Event release{Event::kManualReset};
    Receiver receiver;
    receiver.answer = [&](PrintEvent) {
        // A window can be destroyed only by its own thread, hence from within its answer. The
        // answer then keeps blocking, so SendEvent can return only because the window has gone.
        DestroyWindow(receiver.Window());
        return release.Wait(INFINITE);
    };
    EXPECT_EQ(SendEvent(receiver.Window(), PrintEvent::kInit, 1, 0, INFINITE), std::nullopt);
    // Lets the receiver's thread out of its answer before receiver is destroyed.
    release.Set();
}

}  // namespace
}  // namespace zav::ornivex::printer::test
