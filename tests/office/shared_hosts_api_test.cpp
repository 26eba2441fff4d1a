// A failed Office job beside the user's own application, and beside another job in the same application.
#include <future>
#include <optional>

#include "support/office.h"
#include "support/pdf.h"
#include "support/role_process.h"

namespace zav::ornivex::printer::test {
namespace {

using namespace testing;

/// Word as the user starts it, not for automation. It is ended with this object.
class UsersWord {
public:
    UsersWord() {
        wchar_t program[MAX_PATH]{};
        DWORD size = sizeof program;
        RegGetValueW(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\Winword.exe",
                     nullptr, RRF_RT_REG_SZ, nullptr, program, &size);
        STARTUPINFOW startup{sizeof startup};
        EXPECT_TRUE(
            CreateProcessW(program, nullptr, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &m_process));
        EXPECT_TRUE(WaitUntil([this] { return IsShown(); }));
    }
    UsersWord(const UsersWord&) = delete;
    UsersWord& operator=(const UsersWord&) = delete;
    ~UsersWord() {
        TerminateProcess(m_process.hProcess, 0);
        CloseHandle(m_process.hThread);
        CloseHandle(m_process.hProcess);
    }

    bool IsRunning() const { return WaitForSingleObject(m_process.hProcess, 0) == WAIT_TIMEOUT; }

private:
    bool IsShown() const {
        DWORD owner = 0;
        GetWindowThreadProcessId(FindWindowW(nullptr, L"Microsoft Word"), &owner);
        return owner == m_process.dwProcessId;
    }

    PROCESS_INFORMATION m_process{};
};

TEST(SharedHosts, AWordJobThatFailsBeforeItKnowsItsWordLeavesTheUsersWord) {
    const UsersWord usersWord;
    // The job's Word starts too slowly.
    ScriptHost(kWordApplication.image, "delay start 10000");
    CWordPrintJob job{Product()};
    job.SetInitializationTimeout(2000);
    EXPECT_EQ(kWordApplication.Print(job), FailedWith(-17));
    EXPECT_TRUE(usersWord.IsRunning());
}

Outcome ConvertInSharedPowerPoint(const std::wstring& input, long pageTimeoutMs = 60'000) {
    CPowerPointPrintJob job{Product()};
    job.Set_EnableConversionRequestQueueing(0);
    job.SetPageConversionTimeout(pageTimeoutMs);
    return Convert(job, input, input + L".pdf");
}

TEST_ROLE(SharedPowerPointJob) { return ConvertInSharedPowerPoint(arguments[0]).conversion; }

TEST(SharedHosts, AJobThatTimesOutLeavesPowerPointToTheJobThatStillPrintsInIt) {
    const HANDLE goOn = CreateEventW(nullptr, TRUE, FALSE, L"go-on");
    for (const bool inOtherProcess : {false, true}) {
        SCOPED_TRACE(inOtherProcess ? "in another process" : "in this process");
        ResetEvent(goOn);
        ClearJournal(kPowerPointHost.image);
        // Every print of that PowerPoint waits at its first page from then on.
        const std::wstring other = WriteDocument(L"other.pptx", "text Other\nawait page-1 go-on");
        std::optional<RoleProcess> otherProcess;
        std::future<Outcome> otherThread;
        if (inOtherProcess) {
            otherProcess.emplace(L"SharedPowerPointJob", RoleArguments{other});
        } else {
            otherThread = std::async(std::launch::async, [&] { return ConvertInSharedPowerPoint(other); });
        }
        ASSERT_TRUE(WaitForJournal(kPowerPointHost.image, "Presentation.PrintOut"));

        EXPECT_EQ(ConvertInSharedPowerPoint(WriteDocument(L"late.pptx"), 3000), FailedWith(-18));
        EXPECT_EQ(CountProcesses(Wide(kPowerPointHost.image)), 1);
        SetEvent(goOn);
        EXPECT_EQ(inOtherProcess ? otherProcess->Wait() : otherThread.get().conversion, prnConversionSuccess);
        EXPECT_THAT(PdfPageTexts(other + L".pdf"), ElementsAre("Other page 1"));
        kPowerPointHost.ExpectNothingLeftBehind();
    }
    CloseHandle(goOn);
}

}  // namespace
}  // namespace zav::ornivex::printer::test
