#include <future>

#include "support/jobs.h"
#include "support/pdf.h"
#include "support/role_process.h"

namespace zav::ornivex::printer::test {
namespace {

using testing::ElementsAre;

const std::wstring kProgram = L"docprint.exe";

class GenericRoute : public testing::Test {
protected:
    GenericRoute() {
        log.respond = [this](const std::string& event, CPrintJobInfo*) {
            if (event == "start") defaultWhilePrinting = DefaultPrinter();
            return prnMonitorContinue;
        };
        job.SetEventListener(&log);
    }

    ~GenericRoute() override {
        ExpectNothingLeftBehind(kProgram);
        EXPECT_EQ(DefaultPrinter(), kOtherPrinter);
    }

    EventLog log;
    CGenericPrintJob job{Product()};
    std::wstring defaultWhilePrinting;
};

TEST_F(GenericRoute, PrintToLeavesTheDefaultPrinterAlone) {
    const std::wstring input = WriteDocument(L"a.prnto");
    EXPECT_EQ(Convert(job, input), kConverted);
    EXPECT_EQ(defaultWhilePrinting, kOtherPrinter);
    EXPECT_THAT(PdfPageTexts(OutputPath()), ElementsAre("Test page 1"));
    EXPECT_THAT(JournalEntries("printer", "document "), ElementsAre(testing::StartsWith("@ZAV@")));
    EXPECT_TRUE(Exists(input));
}

TEST_F(GenericRoute, PrintBorrowsTheDefaultPrinterAlsoWhenItFails) {
    EXPECT_EQ(Convert(job, WriteDocument(L"a.prnonly")), kConverted);
    EXPECT_EQ(defaultWhilePrinting, kPdfPrinter);
    EXPECT_EQ(DefaultPrinter(), kOtherPrinter);
    EXPECT_EQ(Convert(job, WriteDocument(L"a.prnonly", "crash open")), FailedWith(-34));
    EXPECT_EQ(Convert(job, WriteDocument(L"a.prnonly", "crash page-1")), FailedWith(-35));
}

TEST_F(GenericRoute, AJobFromASecondProcessIsFoundWithAndWithoutACopy) {
    const std::wstring input = WriteDocument(L"a.prnto", "hand-off");
    for (const int copy : {1, 0}) {
        job.SetMakeTempCopyOfInput(copy);
        EXPECT_EQ(Convert(job, input), kConverted);
    }
    EXPECT_TRUE(Exists(input));
}

TEST_F(GenericRoute, AProgramThatHandsThePrintOnAndExitsLeavesTheJobWaitingForIt) {
    EXPECT_EQ(Convert(job, WriteDocument(L"a.prnto", "hand-off exit\ntext Handed")), kConverted);
    EXPECT_THAT(PdfPageTexts(OutputPath()), ElementsAre("Handed page 1"));

    // Its print job does not come; the job ends with the initialization time-out, not as soon as the launcher exits.
    const HANDLE go = CreateEventW(nullptr, TRUE, FALSE, L"go");
    job.SetInitializationTimeout(10'000);
    EXPECT_EQ(Convert(job, WriteDocument(L"a.prnto", "hand-off exit\nawait open go")), FailedWith(-17));
    SetEvent(go);
}

TEST_ROLE(GenericClient) {
    CGenericPrintJob job{Product()};
    return Convert(job, arguments[0], arguments[0] + L".pdf").conversion;
}

// While a job without a copy waits for its program, another conversion prints: an image job in another thread, and a
// shell job with a copy in another process.
TEST_F(GenericRoute, WithoutACopyTakesNoOtherConversionsJob) {
    job.SetMakeTempCopyOfInput(0);
    const std::function<void()> others[] = {
        [] {
            CPrintJob image{Product()};
            const std::wstring input = WriteDocument(L"b.png", "text Image");
            EXPECT_EQ(Convert(image, input, input + L".pdf"), kConverted);
            EXPECT_THAT(PdfPageTexts(input + L".pdf"), ElementsAre("Image page 1"));
        },
        [] {
            const std::wstring input = WriteDocument(L"b.prnto", "text Copied");
            EXPECT_EQ(RoleProcess(L"GenericClient", {input}).Wait(), 0);
            EXPECT_THAT(PdfPageTexts(input + L".pdf"), ElementsAre("Copied page 1"));
        },
    };
    const HANDLE go = CreateEventW(nullptr, TRUE, FALSE, L"go");
    for (const auto& other : others) {
        ResetEvent(go);
        ClearJournal(Utf8(kProgram));
        auto own = std::async(std::launch::async,
                              [&] { return Convert(job, WriteDocument(L"a.prnto", "text Own\nawait open go")); });
        ASSERT_TRUE(WaitForJournal(Utf8(kProgram), "process"));
        other();
        SetEvent(go);
        EXPECT_EQ(own.get(), kConverted);
        EXPECT_THAT(PdfPageTexts(OutputPath()), ElementsAre("Own page 1"));
    }
}

TEST_ROLE(ImageClient) {
    CPrintJob job{Product()};
    return Convert(job, arguments[0], arguments[0] + L".pdf").conversion;
}

// The printer offers a job to the receivers in window order, in which the newest comes first. The image job of another
// process starts first, so the job without a copy is offered that one's job before the image job's own receiver.
TEST_F(GenericRoute, WithoutACopyTakesNoJobOfAConversionInAnotherProcess) {
    job.SetMakeTempCopyOfInput(0);
    const HANDLE go = CreateEventW(nullptr, TRUE, FALSE, L"go"), imageGo = CreateEventW(nullptr, TRUE, FALSE, L"image");
    const std::wstring image = WriteDocument(L"b.png", "text Image\nawait open image");
    const RoleProcess imageClient{L"ImageClient", {image}};
    ASSERT_TRUE(WaitForJournal("ZAVPRNIM.EXE", "command-line"));

    auto own = std::async(std::launch::async,
                          [&] { return Convert(job, WriteDocument(L"a.prnto", "text Own\nawait open go")); });
    ASSERT_TRUE(WaitForJournal(Utf8(kProgram), "process"));
    DWORD firstAsked = 0;
    GetWindowThreadProcessId(FindWindowW(Product()->communicationName, nullptr), &firstAsked);
    EXPECT_EQ(firstAsked, GetCurrentProcessId()) << "the image job's receiver is asked first";

    SetEvent(imageGo);
    EXPECT_EQ(imageClient.Wait(), 0);
    EXPECT_THAT(PdfPageTexts(image + L".pdf"), ElementsAre("Image page 1"));
    SetEvent(go);
    EXPECT_EQ(own.get(), kConverted);
    EXPECT_THAT(PdfPageTexts(OutputPath()), ElementsAre("Own page 1"));
}

TEST_F(GenericRoute, AJobThatFailsBeforeItsProgramStartsEndsNoOtherJobsProgram) {
    const HANDLE go = CreateEventW(nullptr, TRUE, FALSE, L"go");
    const std::wstring other = WriteDocument(L"other.prnto", "text Other\nawait open go");
    const RoleProcess client{L"GenericClient", {other}};
    ASSERT_TRUE(WaitForJournal(Utf8(kProgram), "process"));

    const std::wstring input = WriteDocument(L"a.prnto");
    const HANDLE exclusive = CreateFileW(input.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    EXPECT_EQ(Convert(job, input), FailedWith(-49));
    CloseHandle(exclusive);
    EXPECT_EQ(CountProcesses(kProgram), 1);

    SetEvent(go);
    EXPECT_EQ(client.Wait(), 0);
    EXPECT_THAT(PdfPageTexts(other + L".pdf"), ElementsAre("Other page 1"));
}

TEST_F(GenericRoute, AProgramThatStaysIsEndedOnlyWhenAsked) {
    const std::wstring input = WriteDocument(L"a.prnto", "linger");
    job.Set_ForceCloseAppOnFinish(1);
    EXPECT_EQ(Convert(job, input), kConverted);
    EXPECT_EQ(CountProcesses(kProgram), 0);

    job.Set_ForceCloseAppOnFinish(0);
    EXPECT_EQ(Convert(job, input), kConverted);
    const HWND window = FindWindowW(L"Docprint", nullptr);
    EXPECT_TRUE(window);
    PostMessageW(window, WM_CLOSE, 0, 0);
}

TEST_F(GenericRoute, AnInputThatCannotBeCopiedIsATemporaryDataFailure) {
    const std::wstring input = WriteDocument(L"a.prnto");
    const HANDLE exclusive = CreateFileW(input.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    EXPECT_EQ(Convert(job, input), FailedWith(-49));
    CloseHandle(exclusive);
}

}  // namespace
}  // namespace zav::ornivex::printer::test
