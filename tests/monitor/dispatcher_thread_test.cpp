#include "monitor/dispatcher_thread.h"

#include "support/role_process.h"
#include "support/testing.h"

namespace zav::ornivex::printer::test {
namespace {

class Adder : public IDispatchEventListener {
    LRESULT OnEvent(HWND, UINT, WPARAM wParam, LPARAM lParam) override {
        if (wParam == 0) throw std::runtime_error{"listener"};
        return wParam + lParam;
    }
};

TEST_ROLE(SendToReceiver) {
    return static_cast<int>(SendMessageW(FindWindowW(L"Receiver", nullptr),
                                         RegisterWindowMessageW(arguments[0].c_str()), std::stoi(arguments[1]), 2));
}

TEST(DispatcherThread, AnswersThePrintEventsOfAnotherProcessAndNothingElse) {
    Adder listener;
    CDispatcherThread dispatcher{&listener, L"Receiver"};
    dispatcher.StartServing();

    for (const std::wstring event : {L"PrintInit", L"PrintUpdate", L"PrintStart", L"PageStart", L"PrintEnd"}) {
        EXPECT_EQ(RoleProcess(L"SendToReceiver", {L"ZAVOrnivex7_" + event, L"40"}).Wait(), 42);
    }
    EXPECT_EQ(RoleProcess(L"SendToReceiver", {L"ZAVOrnivex7_Other", L"40"}).Wait(), 0);
    EXPECT_EQ(RoleProcess(L"SendToReceiver", {L"ZAVOrnivex7_PrintInit", L"0"}).Wait(), 0);
    EXPECT_TRUE(dispatcher.IsRunning());
}

TEST(DispatcherThread, StopsAtAnyMomentAndDoesNotWaitForAWindowThatFailed) {
    for (int round = 0; round < 50; ++round) {
        CDispatcherThread dispatcher{nullptr, L"Receiver"};
        dispatcher.Start();
    }
    EXPECT_EQ(FindWindowW(L"Receiver", nullptr), nullptr);

    CDispatcherThread nameless{nullptr, nullptr};
    nameless.StartServing();
    EXPECT_EQ(nameless.GetWindow(), nullptr);
}

}  // namespace
}  // namespace zav::ornivex::printer::test
