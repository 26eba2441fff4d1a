#include "core/auto_critical_section.h"
#include "core/co_init_handler.h"
#include "core/event.h"
#include "core/message_pump.h"
#include "core/stopwatch.h"
#include "core/thread_base.h"
#include "support/handles.h"
#include "support/testing.h"

namespace zav::ornivex::printer::test {
namespace {

using namespace testing;

class Worker : public core::CThreadBase {
public:
    explicit Worker(std::function<void()> body) : m_body{std::move(body)} {}
    ~Worker() override { WaitWithMessagePump(nullptr, INFINITE); }

private:
    DWORD Run() override {
        m_body();
        return 0;
    }

    std::function<void()> m_body;
};

using Window = Unique<HWND, &DestroyWindow>;

Window MakeWindow() { return Window{CreateWindowW(L"Static", L"", 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr)}; }

bool IsQueued(UINT message) {
    MSG found;
    return PeekMessageW(&found, nullptr, message, message, PM_NOREMOVE);
}

// A lock that was contended once may own an event, which its destruction has to close.
TEST(ThreadBase, LeavesNoHandleBehindWhoeverTookItsLock) {
    const auto contend = [] {
        std::atomic<bool> started = false;
        Worker* self = nullptr;
        Worker worker{[&] {
            started = true;
            for (int post = 0; post < 2000; ++post) self->PostThreadMessage(WM_NULL, 0, 0);
        }};
        self = &worker;
        ASSERT_TRUE(worker.Start());
        while (!started) {
        }
        while (worker.IsRunning()) {
        }
    };
    contend();
    const HandleCount before = CountOwnHandles();
    for (int round = 0; round < 20; ++round) contend();
    EXPECT_EQ(CountOwnHandles(), before);
}

TEST(ThreadBase, RunsOneRunAtATimeAndSurvivesAnException) {
    const Event release{Event::kAutoReset};
    std::atomic<int> runs = 0;
    Worker worker{[&] {
        ++runs;
        release.Wait(INFINITE);
        throw std::runtime_error{"from the body"};
    }};
    EXPECT_EQ(worker.Resume(), 0xFFFFFFFF);
    EXPECT_EQ(worker.WaitWithMessagePump(nullptr, INFINITE), WAIT_OBJECT_0);
    EXPECT_FALSE(worker.PostThreadMessage(WM_QUIT, 0, 0));

    ASSERT_TRUE(worker.Start(true));
    EXPECT_EQ(worker.WaitWithMessagePump(nullptr, 30), WAIT_TIMEOUT);
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(worker.Resume(), 1u);
    EXPECT_FALSE(worker.Start());
    release.Set();
    EXPECT_EQ(worker.Wait(INFINITE), WAIT_OBJECT_0);
    EXPECT_FALSE(worker.IsRunning());

    ASSERT_TRUE(worker.Start());
    release.Set();
    worker.Wait(INFINITE);
    EXPECT_EQ(runs, 2);
}

TEST(ThreadBase, KeepsMessagesPostedBeforeTheThreadHasAQueue) {
    std::vector<WPARAM> received;
    Worker worker{[&] {
        for (MSG message; GetMessageW(&message, nullptr, 0, 0) > 0;) received.push_back(message.wParam);
    }};
    for (int run = 0; run < 100; ++run) {
        const bool suspended = run % 2 == 0;
        received.clear();
        ASSERT_TRUE(worker.Start(suspended));
        worker.PostThreadMessage(WM_APP, 1, 0);
        worker.PostThreadMessage(WM_APP, 2, 0);
        worker.PostThreadMessage(WM_QUIT, 0, 0);
        if (suspended) worker.Resume();
        ASSERT_EQ(worker.Wait(60'000), WAIT_OBJECT_0);
        ASSERT_THAT(received, ElementsAre(1, 2));
    }
}

TEST(ThreadBase, IsAwaitedWithoutDeadlockWhenItSendsToItsOwner) {
    const Window window = MakeWindow();
    Worker{[&] { SetWindowTextW(window.Get(), L"reached"); }}.Start();
    EXPECT_EQ(GetWindowTextLengthW(window.Get()), 7);
}

TEST(MessagePump, DispatchesWhileItWaitsAndHandsAQuitOn) {
    const Window first = MakeWindow(), second = MakeWindow();
    PostMessageW(first.Get(), WM_CLOSE, 0, 0);
    PostMessageW(second.Get(), WM_CLOSE, 0, 0);
    EXPECT_EQ(SleepWithMessagePump(nullptr, 0), WAIT_TIMEOUT);
    EXPECT_TRUE(IsWindow(first.Get()));
    PumpMessages(first.Get());
    EXPECT_FALSE(IsWindow(first.Get()));
    EXPECT_TRUE(IsWindow(second.Get()));

    PostQuitMessage(7);
    const Stopwatch sleeping;
    EXPECT_EQ(SleepWithMessagePump(nullptr, 200), WAIT_TIMEOUT);
    EXPECT_GE(sleeping.Elapsed(), 160u);
    EXPECT_FALSE(IsWindow(second.Get()));
    ASSERT_TRUE(IsQueued(WM_QUIT));
    MSG quit;
    GetMessageW(&quit, nullptr, WM_QUIT, WM_QUIT);
    EXPECT_EQ(quit.wParam, 7u);

    const Event unset{Event::kManualReset}, set{Event::kManualReset};
    set.Set();
    EXPECT_EQ(WaitForAnyWithMessagePump({unset.Get(), set.Get()}, INFINITE), WAIT_OBJECT_0 + 1);
    EXPECT_EQ(WaitForAnyWithMessagePump({nullptr}, INFINITE), WAIT_FAILED);
}

TEST(AutoCriticalSection, LeavesOnlyWhatItEntered) {
    CRITICAL_SECTION section;
    const core::CAutoCriticalSection owner{&section, true};
    const auto isFree = [&] {
        bool entered = false;
        Worker{[&] { entered = core::CAutoCriticalSection{&section, false}.TryEnter(); }}.Start();
        return entered;
    };
    {
        core::CAutoCriticalSection lock{&section, false};
        lock.Enter();
        lock.Enter();
        core::CAutoCriticalSection{&section, false}.Leave();
        EXPECT_FALSE(isFree());
    }
    EXPECT_TRUE(isFree());
    EXPECT_TRUE(isFree());
}

TEST(CoInitHandler, UndoesOnlyAnInitialisationThatSucceeded) {
    const auto tryApartment = [] { return core::CCoInitHandler{}.Initialize(COINIT_APARTMENTTHREADED); };
    {
        core::CCoInitHandler com;
        EXPECT_EQ(com.Initialize(COINIT_MULTITHREADED), S_OK);
        EXPECT_EQ(com.Initialize(COINIT_MULTITHREADED), S_OK);
        EXPECT_EQ(core::CCoInitHandler{}.Initialize(COINIT_MULTITHREADED), S_FALSE);
        EXPECT_EQ(tryApartment(), RPC_E_CHANGED_MODE);
        EXPECT_EQ(tryApartment(), RPC_E_CHANGED_MODE);
    }
    EXPECT_EQ(tryApartment(), S_OK);
}

}  // namespace
}  // namespace zav::ornivex::printer::test
