#include <future>
#include <thread>

#include "printer/settings_store.h"
#include "support/role_process.h"
#include "support/testing.h"
#include "system/session.h"

namespace zav::ornivex::printer::test {
namespace {

// True when the store refuses a record without a signature.
bool RefusesInvalidRecord() {
    PRIVATEDEVMODE settings;
    return !ReadSettingsStore(ZAVPRODUCTINFO{}, settings);
}

BOOL WINAPI InServiceSession(DWORD, DWORD* session) {
    *session = kServiceSessionId;
    return TRUE;
}

// On a window station of its own, which no display shows.
TEST_ROLE(RefuseOutOfSight) {
    const HWINSTA station = CreateWindowStationW(L"Unseen", 0, WINSTA_ALL_ACCESS, nullptr);
    if (!station || !SetProcessWindowStation(station)) return 2;
    const HDESK desktop = CreateDesktopW(L"Default", nullptr, nullptr, 0, GENERIC_ALL, nullptr);
    int code = 3;
    // A thread that has no window yet can change its desktop.
    std::thread{[&] {
        if (desktop && SetThreadDesktop(desktop)) code = RefusesInvalidRecord() ? 0 : 1;
    }}.join();
    return code;
}

TEST(SettingsStore, AnInvalidRecordIsRefusedWithoutAMessageBoxWhereNobodySeesIt) {
    EXPECT_EQ(RoleProcess{L"RefuseOutOfSight"}.Wait(), 0);

    SessionIdFunction() = InServiceSession;
    auto refused = std::async(std::launch::async, RefusesInvalidRecord);
    bool shown = false;
    EXPECT_TRUE(WaitUntil([&] {
        if (const HWND box = FindWindowW(L"#32770", L"Debug"); IsWindowVisible(box)) {
            shown = true;
            PostMessageW(box, WM_COMMAND, IDOK, 0);
        }
        return refused.wait_for(std::chrono::seconds{0}) == std::future_status::ready;
    }));
    SessionIdFunction() = &ProcessIdToSessionId;
    EXPECT_FALSE(shown);
    EXPECT_TRUE(refused.get());
}

}  // namespace
}  // namespace zav::ornivex::printer::test
