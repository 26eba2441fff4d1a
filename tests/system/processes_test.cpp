#include "system/processes.h"

#include "support/handles.h"
#include "support/role_process.h"
#include "support/testing.h"
#include "system/error_dialogs.h"
#include "system/files.h"
#include "system/host_program.h"
#include "system/top_level_windows.h"

namespace zav::ornivex::printer::test {
namespace {

using namespace testing;

constexpr const char* kDialogs = "dialogs";
constexpr int kRestartCheckBox = 1071;
constexpr int kQuitExitCode = 5;

void ServeMessages() {
    for (MSG message; GetMessageW(&message, nullptr, 0, 0) > 0;) DispatchMessageW(&message);
}

/// Owns a window with the title in its first argument; with a second, it never looks at its messages.
TEST_ROLE(WindowOwner) {
    CreateWindowW(L"Static", arguments[0].c_str(), 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
    if (arguments.size() > 1) Sleep(INFINITE);
    ServeMessages();
    return kQuitExitCode;
}

INT_PTR CALLBACK RecordAnswers(HWND dialog, UINT message, WPARAM command, LPARAM) {
    const std::string title = Utf8(GetWindowTitle(dialog));
    if (message == WM_COMMAND) standin::Record(kDialogs, title + ": command " + std::to_string(LOWORD(command)));
    if (message != WM_CLOSE) return FALSE;
    standin::Record(kDialogs,
                    title + (IsDlgButtonChecked(dialog, kRestartCheckBox) ? ": closed, restart" : ": closed"));
    return DestroyWindow(dialog);
}

/// Shows a dialog like that of the error reporter for each argument.
TEST_ROLE(DialogOwner) {
    alignas(DWORD) const struct {
        DLGTEMPLATE dialog{WS_POPUP, 0, 0, 0, 0, 100, 100};
        WORD menuClassAndTitle[3]{};
    } empty;
    for (const std::wstring& title : arguments) {
        const HWND dialog = CreateDialogIndirectW(nullptr, &empty.dialog, nullptr, RecordAnswers);
        for (const auto& [id, style] :
             {std::pair<INT_PTR, DWORD>{kRestartCheckBox, BS_AUTOCHECKBOX}, {1001, BS_PUSHBUTTON}})
            CreateWindowW(L"Button", L"", WS_CHILD | style, 0, 0, 20, 20, dialog, reinterpret_cast<HMENU>(id), nullptr,
                          nullptr);
        CheckDlgButton(dialog, kRestartCheckBox, BST_CHECKED);
        SetWindowTextW(dialog, title.c_str());
    }
    ServeMessages();
    return 0;
}

/// A host that has crashed: it stands still while its child reports.
TEST_ROLE(CrashedHost) {
    const RoleProcess reporter{L"DialogOwner", {L"Crashed host"}, L"DWWIN.EXE"};
    Sleep(INFINITE);
    return 0;
}

bool WaitForWindow(const std::wstring& title) {
    return WaitUntil([&] { return FindWindowW(nullptr, title.c_str()) != nullptr; });
}

TEST(Processes, AreFoundByNameAndWindow) {
    const std::wstring name = L"a-rather-long-name.exe";
    const RoleProcess first{L"WindowOwner", {L"Report - Host"}, name}, second{L"WindowOwner", {L"Other"}, name};
    ASSERT_TRUE(WaitForWindow(L"Report - Host") && WaitForWindow(L"Other"));

    const ProcessSnapshot processes;
    const auto find = [&](int index) { return processes.FindProcessIdByName(L"A-RATHER-LONG-Nonsense", index); };
    EXPECT_THAT((std::array{find(0), find(1)}), UnorderedElementsAre(first.Id(), second.Id()));
    EXPECT_THAT((std::array{find(-1), find(2), processes.FindProcessIdByName(L"a-rather", 0)}), Each(0));
    EXPECT_EQ(processes.CountProcessesByName(L"A-RATHER-LONG-NAME.EXE"), 2);
    EXPECT_EQ(processes.CountProcessesByName(L"a-rather-long-name"), 0);
    EXPECT_EQ(processes.GetProcessImageName(first.Id()), name);
    EXPECT_EQ(processes.GetParentProcessId(first.Id()), GetCurrentProcessId());
    EXPECT_EQ(GetProcessIdFromHandle(first.Handle()), first.Id());

    wchar_t user[MAX_PATH]{};
    DWORD size = MAX_PATH;
    GetUserNameW(user, &size);
    EXPECT_EQ(GetProcessUserName(first.Handle()), user);
    EXPECT_EQ(GetProcessUserName(nullptr), L"");

    const HWND window = FindWindowW(nullptr, L"Report - Host");
    EXPECT_EQ(FindProcessWindow(first.Id(), L"Report - Host", false), window);
    EXPECT_EQ(FindProcessWindow(first.Id(), L"- Ho", true), window);
    EXPECT_EQ(FindProcessWindow(first.Id(), L"Report", false), nullptr);
    EXPECT_EQ(FindProcessWindow(first.Id(), L"report", true), nullptr);
    EXPECT_EQ(FindProcessWindow(second.Id(), L"Report", true), nullptr);
    EXPECT_EQ(GetWindowProcessId(FindProcessWindow(second.Id(), L"", false)), second.Id());
}

TEST(Processes, AreAskedToQuitAndTerminatedWhenTheyDoNot) {
    const RoleProcess willing{L"WindowOwner", {L"Willing"}}, deaf{L"WindowOwner", {L"Deaf", L"hang"}};
    ASSERT_TRUE(WaitForWindow(L"Willing") && WaitForWindow(L"Deaf"));

    EXPECT_TRUE(QuitProcess(willing.Id(), 60'000));
    EXPECT_EQ(GetOwnExitCode(willing.Handle()), kQuitExitCode);
    EXPECT_FALSE(QuitProcess(deaf.Id(), 50));
    EXPECT_TRUE(IsProcessAlive(deaf.Id()));

    HostProgram{L"deaf.exe"}.StopHostProcess(deaf.Id());
    EXPECT_EQ(deaf.Wait(), static_cast<int>(STILL_ACTIVE));
    EXPECT_FALSE(deaf.IsRunning());
    EXPECT_EQ(GetOwnExitCode(deaf.Handle()), std::nullopt);
    for (const DWORD pid : {willing.Id(), deaf.Id(), 0ul}) EXPECT_FALSE(IsProcessAlive(pid));
    EXPECT_FALSE(TerminateProcessById(0));
}

TEST(Processes, ThatLetOthersOnlyWaitAndQueryAreToldRunningFromEndedAlsoWithTheStillActiveCode) {
    for (const bool limited : {false, true}) {
        SCOPED_TRACE(limited ? "limited query and wait" : "full access");
        const RoleProcess process{L"WindowOwner", {L"Watched", L"hang"}};
        ASSERT_TRUE(!limited || SetProcessAccess(process.Handle(), kLimitedQueryOnly));
        const std::optional<FILETIME> started = GetProcessStartTime(process.Handle());
        ASSERT_TRUE(started);

        EXPECT_TRUE(MayStillRun(process.Id(), started));
        EXPECT_TRUE(OpenProcessStartedAt(process.Id(), *started));
        // The code with which the library ends its hosts.
        ASSERT_TRUE(TerminateProcess(process.Handle(), STILL_ACTIVE));
        ASSERT_EQ(WaitForSingleObject(process.Handle(), 60'000), WAIT_OBJECT_0);
        // This test's handle keeps the ended process's id from passing to another.
        EXPECT_FALSE(MayStillRun(process.Id(), started));
        EXPECT_FALSE(MayStillRun(process.Id()));
        EXPECT_FALSE(OpenProcessStartedAt(process.Id(), *started));
        EXPECT_TRUE(HasProcessEnded(OpenProcessForWatch(process.Id()).Get()));
    }
}

TEST(ErrorDialogs, SystemBoxesAreAnsweredByOwnerAndTitle) {
    const RoleProcess otherSession{L"WindowOwner", {L"HOST.EXE, no dialog"}, L"csrss.exe"};
    const RoleProcess system{L"DialogOwner", {L"Host.exe - Error", L"Unrelated"}, L"csrss.exe"};
    const RoleProcess application{L"DialogOwner", {L"About host.exe"}};
    ASSERT_TRUE(WaitForWindow(L"HOST.EXE, no dialog") && WaitForWindow(L"Unrelated") &&
                WaitForWindow(L"About host.exe"));

    EXPECT_EQ(HostProgram{}.ClearDialogs(), 0);
    EXPECT_EQ(CloseSystemErrorBoxes(L"HOST.EXE"), 1);
    EXPECT_TRUE(WaitForJournal(kDialogs, "Host.exe"));
    EXPECT_THAT(ReadJournal(kDialogs), ElementsAre("Host.exe - Error: command 1"));
    EXPECT_EQ(CloseSystemErrorBoxes(L""), 2);
}

TEST(ErrorDialogs, CrashReportsAreDismissedByTheProgramsDescription) {
    const std::wstring program = GetModulePath(GetModuleHandleW(L"kernel32"));
    std::wstring title = GetFileVersionString(program, L"FileDescription") + L" has stopped";
    CharUpperW(title.data());
    const RoleProcess reporter{L"DialogOwner", {title, L"Unrelated"}, L"DW20.EXE"};
    ASSERT_TRUE(WaitForWindow(L"Unrelated"));

    EXPECT_EQ(DismissCrashDialogs(program, 0), 1);
    EXPECT_TRUE(WaitForJournal(kDialogs, Utf8(title) + ": closed"));
    EXPECT_THAT(ReadJournal(kDialogs), ElementsAre(Utf8(title) + ": command 1001", Utf8(title) + ": closed"));
}

TEST(ErrorDialogs, OnlyTheHostWhoseCrashIsReportedIsEnded) {
    const RoleProcess crashed{L"CrashedHost"}, healthy{L"WindowOwner", {L"Healthy"}};
    ASSERT_TRUE(WaitForWindow(L"Crashed host") && WaitForWindow(L"Healthy"));

    EXPECT_EQ(DismissCrashDialogs(L"", healthy.Id()), 0);
    EXPECT_EQ(DismissCrashDialogs(L"", crashed.Id()), 1);
    EXPECT_TRUE(WaitUntil([&] { return !crashed.IsRunning(); }));
    EXPECT_TRUE(healthy.IsRunning());
}

}  // namespace
}  // namespace zav::ornivex::printer::test
