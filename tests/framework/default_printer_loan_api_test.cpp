#include <memory>
#include <thread>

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

TEST_ROLE(BorrowingClient) { return ConvertAside(arguments[0]); }

// A conversion beside the test's own, on a thread or in a process of its own.
class Aside {
public:
    Aside(const std::wstring& input, bool inOwnProcess) {
        if (inOwnProcess) {
            m_process = std::make_unique<RoleProcess>(L"BorrowingClient", RoleArguments{input});
        } else {
            m_thread = std::thread{[this, input] { m_result = ConvertAside(input); }};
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
void PrintOverlapping(bool firstInOwnProcess) {
    for (const auto& [name, extension, program] : kRoutes) {
        SCOPED_TRACE(name);
        ClearJournal(program);
        const std::wstring run = Wide(name) + (firstInOwnProcess ? L" processes" : L" threads");
        const HANDLE firstGoesOn = CreateEventW(nullptr, TRUE, FALSE, (run + L" first").c_str());
        const HANDLE secondGoesOn = CreateEventW(nullptr, TRUE, FALSE, (run + L" second").c_str());
        const std::wstring first =
            WriteDocument(L"first" + std::wstring{extension}, "text First\nawait open \"" + Utf8(run) + " first\"");
        const std::wstring second =
            WriteDocument(L"second" + std::wstring{extension}, "text Second\nawait open \"" + Utf8(run) + " second\"");
        // A program that runs has the printer that it prints to.
        const auto programsRunning = [&] { return JournalEntries(program, "command-line ").size(); };

        Aside firstJob{first, firstInOwnProcess};
        ASSERT_TRUE(WaitUntil([&] { return programsRunning() == 1; }));
        Aside secondJob{second, false};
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

TEST(DefaultPrinterLoan, TwoThreadsPrintAtOnceAndTheUsersPrinterComesBack) { PrintOverlapping(false); }

TEST(DefaultPrinterLoan, TwoProcessesPrintAtOnceAndTheUsersPrinterComesBack) { PrintOverlapping(true); }

}  // namespace
}  // namespace zav::ornivex::printer::test
