/*
 * Tests the window base class through a small subclass that answers one private message with a
 * number of its own. The first test follows a window from refused names to its closing; the second
 * counts uses of the shared class list. Both use the same class name, so the state of the
 * registration matters to each.
 */
#include "core/monitor_window_base.h"
#include "support/testing.h"

namespace zav::ornivex::printer::test {
namespace {

constexpr const wchar_t* kClass = L"MonitorWindowTest";
constexpr UINT kAsk = WM_APP;

class AnsweringWindow : public core::CMonitorWindowBase {
public:
    explicit AnsweringWindow(LRESULT answer) : m_answer{answer} {}

    HWND Open(const wchar_t* className = kClass) { return Create(GetModuleHandleW(nullptr), className, nullptr); }

private:
    LRESULT WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override {
        // Reading the title's length is made to fail, to show that an exception does not leave the
        // window procedure.
        if (message == WM_GETTEXTLENGTH) throw std::runtime_error{"from the procedure"};
        return message == kAsk ? m_answer : CMonitorWindowBase::WindowProc(window, message, wParam, lParam);
    }

    LRESULT m_answer;
};

TEST(MonitorWindow, IsHiddenAtTheTopLevelAndServedByItsOwnObject) {
    // The name is already taken by a class with the default procedure, which would not give the
    // answers expected below.
    WNDCLASSW foreign{.lpfnWndProc = DefWindowProcW, .hInstance = GetModuleHandleW(nullptr), .lpszClassName = kClass};
    ASSERT_TRUE(RegisterClassW(&foreign));

    AnsweringWindow first{1}, second{2};
    EXPECT_EQ(first.Open(nullptr), nullptr);
    EXPECT_EQ(first.Open(L""), nullptr);
    const HWND window = first.Open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(first.Open(), window);
    EXPECT_EQ(FindWindowW(kClass, L""), window);
    EXPECT_FALSE(IsWindowVisible(window));
    // Two windows of one class answer 2 and 1, so each message must reach the object that opened
    // the window.
    EXPECT_EQ(SendMessageW(second.Open(), kAsk, 0, 0), 2);
    EXPECT_EQ(SendMessageW(window, kAsk, 0, 0), 1);

    SetWindowTextW(window, L"four");
    EXPECT_EQ(SendMessageW(window, WM_GETTEXTLENGTH, 0, 0), 4) << "after an exception the default procedure answers";

    SendMessageW(window, WM_CLOSE, 0, 0);
    EXPECT_EQ(first.GetWindow(), nullptr);
    MSG quit;
    // Closing must post WM_QUIT. Taking it out of the queue also keeps it from ending a later
    // message loop on this thread.
    EXPECT_TRUE(PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
}

TEST(MonitorWindow, LastUseOfTheClassListUnregistersTheClasses) {
    const auto isRegistered = [] {
        WNDCLASSW found;
        return GetClassInfoW(GetModuleHandleW(nullptr), kClass, &found) != 0;
    };
    EXPECT_NE(AnsweringWindow{0}.Open(), nullptr);

    core::InitWindowClassRegistry();
    core::ReleaseWindowClassRegistry();
    EXPECT_TRUE(isRegistered());
    // The first release matches the Init above; this one gives up the use that was held before it,
    // and the class must go.
    core::ReleaseWindowClassRegistry();
    EXPECT_FALSE(isRegistered());
    // One release too many must do no harm, and without a use no window can be opened.
    core::ReleaseWindowClassRegistry();
    EXPECT_EQ(AnsweringWindow{0}.Open(), nullptr);

    // Shows that the list can be used again, and leaves it with a use for tests that follow.
    core::InitWindowClassRegistry();
    EXPECT_NE(AnsweringWindow{0}.Open(), nullptr);
}

}  // namespace
}  // namespace zav::ornivex::printer::test
