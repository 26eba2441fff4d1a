// A failed Office job beside the user's own application, and beside another job in the same application.
#include <future>
#include <optional>

#include "support/office.h"
#include "support/pdf.h"
#include "support/role_process.h"

namespace zav::ornivex::printer::test {
namespace {

using namespace testing;
using namespace std::chrono_literals;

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

Outcome ConvertInSharedPowerPointWithoutTimeouts(const std::wstring& input) {
    CPowerPointPrintJob job{Product()};
    job.Set_EnableConversionRequestQueueing(0);
    job.SetInitializationTimeout(0);
    job.SetPageConversionTimeout(0);
    job.SetFileConversionTimeout(0);
    return Convert(job, input, input + L".pdf");
}

TEST_ROLE(SharedPowerPointJob) { return ConvertInSharedPowerPoint(arguments[0]).conversion; }
TEST_ROLE(SharedPowerPointJobWithoutTimeouts) {
    return ConvertInSharedPowerPointWithoutTimeouts(arguments[0]).conversion;
}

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

TEST(SharedHosts, AJobWhosePowerPointHangsInItsCloseReturnsItsTimeoutsCodeWhileAJobWithoutTimeoutsFollowsIt) {
    struct Case {
        const char* name;
        bool otherInOtherProcess;
        bool pooled;
    };
    const Case cases[] = {
        {"beside a job on another thread", false, false},
        {"beside a job in another process", true, false},
        {"on pooled threads", false, true},
    };
    const HANDLE goOn = CreateEventW(nullptr, TRUE, FALSE, L"go-on");
    const HANDLE closeGoesOn = CreateEventW(nullptr, TRUE, FALSE, L"close-goes-on");
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        ResetEvent(goOn);
        ResetEvent(closeGoesOn);
        ClearJournal(kPowerPointHost.image);
        CConverterManager& manager = CConverterManager::GetConverterManager();
        if (test.pooled) manager.Initialize();
        const std::wstring other = WriteDocument(L"other.pptx", "text Other\nawait page-1 go-on");
        std::optional<RoleProcess> otherProcess;
        std::future<Outcome> otherThread;
        if (test.otherInOtherProcess) {
            otherProcess.emplace(L"SharedPowerPointJobWithoutTimeouts", RoleArguments{other});
        } else {
            otherThread =
                std::async(std::launch::async, [&] { return ConvertInSharedPowerPointWithoutTimeouts(other); });
        }
        ASSERT_TRUE(WaitForJournal(kPowerPointHost.image, "Presentation.PrintOut"));

        // PowerPoint answers nobody while it closes this job's presentation.
        CPowerPointPrintJob job{Product()};
        job.Set_EnableConversionRequestQueueing(0);
        job.SetFileConversionTimeout(kHostTimeoutMs);
        const std::wstring late = WriteDocument(L"late.pptx", "await Presentation.Close#1 close-goes-on");
        const auto convert = [&] { return Convert(job, late, late + L".pdf"); };
        EXPECT_EQ(ReturnsWithin<Outcome>(std::chrono::milliseconds{kHostTimeoutMs} + 10s, Wide(kPowerPointHost.image),
                                         convert),
                  FailedWith(-19));
        EXPECT_EQ(CountProcesses(Wide(kPowerPointHost.image)), 1);
        // The thread that is still in that call is no longer the pool's.
        if (test.pooled) {
            CImagePrintJob next{Product()};
            const std::wstring image = WriteDocument(L"next.png", "text Next");
            EXPECT_EQ(Convert(next, image, image + L".pdf"), kConverted);
        }

        SetEvent(goOn);
        SetEvent(closeGoesOn);
        EXPECT_EQ(test.otherInOtherProcess ? otherProcess->Wait() : otherThread.get().conversion, prnConversionSuccess);
        EXPECT_THAT(PdfPageTexts(other + L".pdf"), ElementsAre("Other page 1"));
        if (test.pooled) manager.Terminate();
        kPowerPointHost.ExpectNothingLeftBehind();
    }
    CloseHandle(goOn);
    CloseHandle(closeGoesOn);
}

TEST_ROLE(PowerPointClient) {
    CPowerPointPrintJob job{Product()};
    return Convert(job, arguments[0], arguments[0] + L".pdf").conversion;
}

// A presentation whose print waits in the printer side until LetPrintGoOn with its text.
class HeldPresentation {
public:
    explicit HeldPresentation(const std::string& text)
        : path{WriteDocument(Wide(text) + L".pptx", "text " + text + "\nawait before-init " + text + "-goes-on")},
          m_goOn{CreateEventW(nullptr, TRUE, FALSE, Wide(text + "-goes-on").c_str())} {}
    HeldPresentation(const HeldPresentation&) = delete;
    HeldPresentation& operator=(const HeldPresentation&) = delete;
    ~HeldPresentation() { CloseHandle(m_goOn); }

    void LetPrintGoOn() const { SetEvent(m_goOn); }

    const std::wstring path;

private:
    const HANDLE m_goOn;
};

size_t CountPrintCalls() { return kPowerPointHost.Calls("Presentation.PrintOut").size(); }

TEST(SharedHosts, APowerPointJobAfterAClientKilledInMidPrintGetsItsOwnPages) {
    ClearJournal(kPowerPointHost.image);
    ClearJournal("printer");
    const HeldPresentation dead{"Dead"}, own{"Own"};
    {
        const RoleProcess client{L"PowerPointClient", {dead.path}};
        ASSERT_TRUE(WaitUntil([] { return CountPrintCalls() == 1; }));
        client.Kill();
    }
    std::future<Outcome> outcome = std::async(std::launch::async, [&] {
        CPowerPointPrintJob job{Product()};
        return Convert(job, own.path, own.path + L".pdf");
    });
    ASSERT_TRUE(WaitUntil([] { return CountPrintCalls() == 2; }));
    // The dead job's print comes first, from the PowerPoint that the live job follows.
    dead.LetPrintGoOn();
    ASSERT_TRUE(WaitForJournal("printer", "done "));
    own.LetPrintGoOn();
    EXPECT_EQ(outcome.get(), kConverted);
    EXPECT_THAT(PdfPageTexts(own.path + L".pdf"), ElementsAre("Own page 1"));
}

// The second job waits for its print while the first one's goes on.
TEST(SharedHosts, TwoUnqueuedPowerPointJobsEachGetTheirOwnPages) {
    for (const bool inOtherProcess : {false, true}) {
        SCOPED_TRACE(inOtherProcess ? "in two processes" : "on two threads");
        ClearJournal(kPowerPointHost.image);
        ClearJournal("printer");
        const HeldPresentation first{"First"}, second{"Second"};
        std::future<Outcome> firstJob =
            std::async(std::launch::async, [&] { return ConvertInSharedPowerPoint(first.path); });
        ASSERT_TRUE(WaitUntil([] { return CountPrintCalls() == 1; }));
        std::optional<RoleProcess> otherProcess;
        std::future<Outcome> otherThread;
        if (inOtherProcess) {
            otherProcess.emplace(L"SharedPowerPointJob", RoleArguments{second.path});
        } else {
            otherThread = std::async(std::launch::async, [&] { return ConvertInSharedPowerPoint(second.path); });
        }
        ASSERT_TRUE(WaitUntil([] { return CountPrintCalls() == 2; }));

        first.LetPrintGoOn();
        ASSERT_TRUE(WaitForJournal("printer", "done "));
        second.LetPrintGoOn();
        EXPECT_EQ(firstJob.get(), kConverted);
        EXPECT_EQ(inOtherProcess ? otherProcess->Wait() : otherThread.get().conversion, prnConversionSuccess);
        EXPECT_THAT(PdfPageTexts(first.path + L".pdf"), ElementsAre("First page 1"));
        EXPECT_THAT(PdfPageTexts(second.path + L".pdf"), ElementsAre("Second page 1"));
    }
}

// Started at once, each job gives PowerPoint its caption while another may be looking for its own.
TEST(SharedHosts, UnqueuedPowerPointJobsThatStartTogetherEachFindTheirPowerPoint) {
    constexpr int kJobs = 3;
    ClearJournal(kPowerPointHost.image);
    std::vector<std::wstring> inputs;
    for (int job = 0; job < kJobs + 1; ++job)
        inputs.push_back(WriteDocument(L"job" + std::to_wstring(job) + L".pptx", "text Job" + std::to_string(job)));
    const RoleProcess otherProcess{L"SharedPowerPointJob", {inputs[kJobs]}};
    std::vector<std::future<Outcome>> outcomes;
    for (int job = 0; job < kJobs; ++job)
        outcomes.push_back(std::async(std::launch::async, [&, job] { return ConvertInSharedPowerPoint(inputs[job]); }));
    for (std::future<Outcome>& outcome : outcomes) EXPECT_EQ(outcome.get(), kConverted);
    EXPECT_EQ(otherProcess.Wait(), prnConversionSuccess);
    for (int job = 0; job < kJobs + 1; ++job)
        EXPECT_THAT(PdfPageTexts(inputs[job] + L".pdf"), ElementsAre("Job" + std::to_string(job) + " page 1"));
}

TEST(SharedHosts, AJobWhoseHostHangsInItsStartLeavesTheHostThatAnotherJobIsStarting) {
    const HANDLE goOn = CreateEventW(nullptr, TRUE, FALSE, L"go-on");
    for (const OfficeApplication* host : {&kWordApplication, &kExcelHost}) {
        SCOPED_TRACE(host->name);
        const std::wstring image = Wide(host->image);
        ResetEvent(goOn);
        ClearJournal(host->image);
        // Each process of the application waits in its start until the test lets it go on.
        ScriptHost(host->image, "await start go-on");
        CPrintJob hung{Product()};
        hung.SetInitializationTimeout(kHostTimeoutMs);
        std::future<Outcome> hungJob = std::async(std::launch::async, [&] { return host->Print(hung); });
        ASSERT_TRUE(WaitForJournal(host->image, "start"));

        const std::wstring other = WriteDocument(L"other" + host->extension, "text Other");
        std::future<Outcome> otherJob = std::async(std::launch::async, [&] {
            CPrintJob job{Product()};
            return Convert(job, other, other + L".pdf");
        });
        ASSERT_TRUE(WaitUntil([&] { return JournalEntries(host->image, "start ").size() == 2; }));
        // The hung job's own process goes; the other job's, which began while that one was starting, stays.
        EXPECT_EQ(hungJob.get(), FailedWith(-17));
        EXPECT_EQ(CountProcesses(image), 1);
        SetEvent(goOn);
        EXPECT_EQ(otherJob.get(), kConverted);
        EXPECT_THAT(JournalEntries(host->image, "start "), SizeIs(2));
        EXPECT_THAT(PdfPageTexts(other + L".pdf"), ElementsAre("Other page 1"));
        host->ExpectNothingLeftBehind();
    }
    CloseHandle(goOn);
}

}  // namespace
}  // namespace zav::ornivex::printer::test
