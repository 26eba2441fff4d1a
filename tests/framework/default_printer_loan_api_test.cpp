#include <memory>
#include <thread>

#include "support/handles.h"
#include "support/jobs.h"
#include "support/pdf.h"
#include "support/role_process.h"

namespace zav::ornivex::printer::test {
namespace {

using namespace testing;

// Routes whose program prints to the default printer only.
struct BorrowingRoute {
    const char* name;
    const wchar_t* extension;
    std::string program;
};
const BorrowingRoute kRoutes[] = {{"browser", L".htm", "VOQIEHLP.EXE"}, {"generic", L".prnonly", "docprint.exe"}};

int ConvertAside(const std::wstring& input) {
    CPrintJob job{Product()};
    // So that each generic job knows its own document from the other's.
    job.SetMakeTempCopyOfInput(1);
    return Convert(job, input, input + L".pdf").conversion;
}

// Where a conversion beside the test's own runs. A borrower of another process may refuse what a process of the same
// user would need to read its start time, or to open it at all, as an elevated one does.
enum class Place { kThread, kProcess, kProcessQueriedOnlyLimited, kProcessNotOpenable };

// The access that other processes have to the process of each place, if it sets its own: SYNCHRONIZE and
// PROCESS_QUERY_LIMITED_INFORMATION, or nothing.
const wchar_t* const kProcessSecurity[] = {nullptr, nullptr, kLimitedQueryOnly.c_str(), L"D:"};

TEST_ROLE(BorrowingClient) {
    if (arguments[1] != L"-" && !SetProcessAccess(GetCurrentProcess(), arguments[1])) return 100;
    return ConvertAside(arguments[0]);
}

// A conversion beside the test's own.
class Aside {
public:
    Aside(const std::wstring& input, Place place) {
        if (place == Place::kThread) {
            m_thread = std::thread{[this, input] { m_result = ConvertAside(input); }};
        } else {
            const wchar_t* security = kProcessSecurity[static_cast<int>(place)];
            m_process =
                std::make_unique<RoleProcess>(L"BorrowingClient", RoleArguments{input, security ? security : L"-"});
        }
    }
    Aside(const Aside&) = delete;
    Aside& operator=(const Aside&) = delete;
    ~Aside() {
        if (m_thread.joinable()) m_thread.join();
    }

    int Wait() {
        if (m_process) return m_process->Wait();
        m_thread.join();
        return m_result;
    }

private:
    std::unique_ptr<RoleProcess> m_process;
    std::thread m_thread;
    int m_result = 0;
};

// The first job ends while the second still prints, and each waits in its program until the test lets it go on.
void PrintOverlapping(Place firstPlace, Place secondPlace) {
    for (const auto& [name, extension, program] : kRoutes) {
        SCOPED_TRACE(name);
        ClearJournal(program);
        const std::wstring run = Wide(name) + L" " + std::to_wstring(static_cast<int>(firstPlace)) + L" " +
                                 std::to_wstring(static_cast<int>(secondPlace));
        const HANDLE firstGoesOn = CreateEventW(nullptr, TRUE, FALSE, (run + L" first").c_str());
        const HANDLE secondGoesOn = CreateEventW(nullptr, TRUE, FALSE, (run + L" second").c_str());
        const std::wstring first =
            WriteDocument(L"first" + std::wstring{extension}, "text First\nawait open \"" + Utf8(run) + " first\"");
        const std::wstring second =
            WriteDocument(L"second" + std::wstring{extension}, "text Second\nawait open \"" + Utf8(run) + " second\"");
        // A program that runs has the printer that it prints to.
        const auto programsRunning = [&] { return JournalEntries(program, "command-line ").size(); };

        Aside firstJob{first, firstPlace};
        ASSERT_TRUE(WaitUntil([&] { return programsRunning() == 1; }));
        Aside secondJob{second, secondPlace};
        ASSERT_TRUE(WaitUntil([&] { return programsRunning() == 2; }));
        SetEvent(firstGoesOn);
        EXPECT_EQ(firstJob.Wait(), prnConversionSuccess);
        SetEvent(secondGoesOn);
        EXPECT_EQ(secondJob.Wait(), prnConversionSuccess);

        EXPECT_EQ(DefaultPrinter(), kOtherPrinter);
        EXPECT_THAT(PdfPageTexts(first + L".pdf"), ElementsAre("First page 1"));
        EXPECT_THAT(PdfPageTexts(second + L".pdf"), ElementsAre("Second page 1"));
        EXPECT_THAT(JournalEntries("printer", "elsewhere "), IsEmpty());
        CloseHandle(firstGoesOn);
        CloseHandle(secondGoesOn);
    }
}

TEST(DefaultPrinterLoan, TwoThreadsPrintAtOnceAndTheUsersPrinterComesBack) {
    PrintOverlapping(Place::kThread, Place::kThread);
}

TEST(DefaultPrinterLoan, TwoProcessesPrintAtOnceAndTheUsersPrinterComesBack) {
    PrintOverlapping(Place::kProcess, Place::kThread);
}

TEST(DefaultPrinterLoan, KeepsABorrowerThatMayOnlyBeQueriedLimitedOrNotOpenedAtAll) {
    for (const Place place : {Place::kProcessQueriedOnlyLimited, Place::kProcessNotOpenable}) {
        SCOPED_TRACE(static_cast<int>(place));
        PrintOverlapping(Place::kThread, place);
    }
}

}  // namespace
}  // namespace zav::ornivex::printer::test
