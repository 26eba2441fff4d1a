#include "system/helper_process.h"

#include "support/role_process.h"
#include "support/testing.h"
#include "system/files.h"
#include "system/inheritable_shared_memory.h"
#include "system/processes.h"

namespace zav::ornivex::printer::test {
namespace {

using namespace testing;

constexpr const char* kHelper = "helper";
constexpr DWORD kPatienceMs = 60'000;

/// Tells how it was started, and what it finds behind each handle among its arguments.
TEST_ROLE(StartReporter) {
    STARTUPINFOW startup{sizeof startup};
    GetStartupInfoW(&startup);
    const bool hidden = (startup.dwFlags & STARTF_USESHOWWINDOW) && startup.wShowWindow == SW_HIDE;
    standin::Record(kHelper, hidden ? "hidden" : "not hidden");
    standin::Record(kHelper, Utf8(WithBackslash(AbsolutePath(L"."))));
    standin::Record(kHelper, GetEnvironmentVariableW(L"HELPER_TEST", nullptr, 0) ? "environment" : "no environment");
    for (const std::wstring& handle : arguments) {
        const void* view = MapViewOfFile(ULongToHandle(std::stoul(handle, nullptr, 16)), FILE_MAP_READ, 0, 0, 0);
        standin::Record(kHelper, view ? static_cast<const char*>(view) : "not inherited");
    }
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_ERROR_HANDLE), "said", startup.dwFlags & STARTF_USESTDHANDLES ? 4 : 0, &written,
              nullptr);
    return 3;
}

CommandLine Reporter() { return CommandLine{GetModulePath(nullptr)}.Argument(L"--role").Argument(L"StartReporter"); }

std::vector<std::string> RunToEnd(const CommandLine& commandLine, const LaunchOptions& options) {
    ClearJournal(kHelper);
    HelperProcess helper;
    EXPECT_TRUE(helper.Launch(commandLine, options));
    EXPECT_FALSE(helper.Wait(30));
    EXPECT_EQ(helper.ExitCode(), std::nullopt);
    helper.Resume();
    EXPECT_TRUE(helper.Wait(kPatienceMs));
    EXPECT_EQ(helper.ExitCode(), 3u);
    return ReadJournal(kHelper);
}

TEST(HelperProcess, InheritsOnlyWhatItIsGiven) {
    SetEnvironmentVariableW(L"HELPER_TEST", L"1");
    SetCurrentDirectoryW(TestPath(L"").c_str());
    const std::string ownFolder = Utf8(FolderOf(GetModulePath(nullptr)));
    CInheritableSharedMemory own, otherJobs;
    ASSERT_TRUE(own.Create("own", 4) && otherJobs.Create("other", 6));
    const CommandLine commandLine = Reporter().Argument(own.GetHandleText()).Argument(otherJobs.GetHandleText());

    EXPECT_THAT(RunToEnd(commandLine, {}),
                ElementsAre("hidden", ownFolder, "environment", "not inherited", "not inherited"));
    EXPECT_THAT(RunToEnd(commandLine, {.inherit = {own.GetHandle()}, .emptyEnvironment = true}),
                ElementsAre("hidden", ownFolder, "no environment", "own", "not inherited"));

    SECURITY_ATTRIBUTES inheritable{sizeof inheritable, nullptr, TRUE};
    const UniqueHandle log{CreateFileW(L"log", GENERIC_WRITE, FILE_SHARE_READ, &inheritable, CREATE_NEW, 0, nullptr)};
    EXPECT_THAT(RunToEnd(Reporter(), {.output = log.Get(), .asSystemTool = true}),
                ElementsAre("not hidden", Utf8(TestPath(L"")), "environment"));
    EXPECT_EQ(ReadWholeFile(TestPath(L"log")), "said");
}

TEST(HelperProcess, LeavesNoSuspendedProcessBehind) {
    std::vector<UniqueHandle> processes;
    {
        HelperProcess helper;
        EXPECT_FALSE(helper.Launch(CommandLine{L""}));
        EXPECT_FALSE(helper.Launch(CommandLine{TestPath(L"missing.exe")}));
        EXPECT_FALSE(helper);
        for (int launch = 0; launch < 2; ++launch) {
            ASSERT_TRUE(helper.Launch(Reporter()));
            processes.push_back(OpenProcessForWatch(helper.Id()));
        }
    }
    for (const UniqueHandle& process : processes)
        EXPECT_EQ(WaitForSingleObject(process.Get(), kPatienceMs), WAIT_OBJECT_0);
    EXPECT_THAT(ReadJournal(kHelper), IsEmpty());
}

}  // namespace
}  // namespace zav::ornivex::printer::test
