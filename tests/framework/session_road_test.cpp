#include "core/module.h"
#include "framework/pdf_converter.h"
#include "framework/print_out_pipe.h"
#include "monitor/message_server.h"
#include "printer/receivers.h"
#include "support/jobs.h"
#include "support/pages.h"
#include "support/pdf.h"
#include "support/role_process.h"
#include "system/accounts.h"
#include "system/session.h"

namespace zav::ornivex::printer::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kClient = "zavprnmsocl.dll";
constexpr const char* kFarSide = "session_host.exe";

// Writes the PDF of the direct road, and leaves the extra files that it is given.
class PlainConverter : public HostedConverter<> {
public:
    explicit PlainConverter(std::vector<std::wstring> extraFiles) : m_extraFiles{std::move(extraFiles)} {}

    prnConversionResult Convert(CConversionInfo* request) override {
        standin::WriteWholeFile(request->GetOutputFile(), standin::TextPages({"direct"}).pdf);
        return prnConversionSuccess;
    }
    std::vector<std::wstring> GetExtraFiles() const override { return m_extraFiles; }
    ExtraFileMode GetExtraFileMode() const override { return ExtraFileMode::kConvertAndCombine; }

private:
    std::vector<std::wstring> m_extraFiles;
};

class ServiceJob : public CPrintJob {
public:
    ServiceJob() : CPrintJob{Product()} {}

    bool needsDesktop = true;
    std::string options = "option record";
    std::vector<std::wstring> extraFiles;

private:
    void* GetCustomInfo() override { return options.data(); }
    std::size_t GetCustomInfoSize() const override { return options.size(); }
    IConverter* GetNewConverter(const wchar_t*) override { return new PlainConverter{extraFiles}; }
    bool IsInteractiveUserSession(prnPrintJobType) const override { return needsDesktop; }
};

// Puts this process in session `id`, and every other in its own or in `others`.
template <BOOL succeeds, DWORD id, DWORD others = 0xFFFFFFFF>
BOOL WINAPI AnswerSession(DWORD pid, DWORD* session) {
    if (pid != GetCurrentProcessId()) {
        if (others == 0xFFFFFFFF) return ProcessIdToSessionId(pid, session);
        *session = others;
        return TRUE;
    }
    *session = id;
    return succeeds;
}

// Tells the pipe's client to be in session `id`.
template <BOOL succeeds, ULONG id>
BOOL WINAPI AnswerPipeSession(HANDLE, ULONG* session) {
    *session = id;
    return succeeds;
}

// A user works in every session but the services', or in session `id` alone: this account or, with `other`, another.
template <DWORD id = 0xFFFFFFFF, bool other = false>
std::wstring UserWorkingIn(DWORD session) {
    if (id == 0xFFFFFFFF ? session == kServiceSessionId : session != id) return L"";
    return other ? L"S-1-5-21-1-2-3-1001" : CurrentUserSidText();
}

// A window of the test's thread, which notes whether a message reached it during a conversion.
struct CallingThreadWindow {
    CallingThreadWindow() {
        const WNDCLASSW description{.lpfnWndProc = Receive, .lpszClassName = L"calling-thread"};
        RegisterClassW(&description);
        window = CreateWindowW(L"calling-thread", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    }
    ~CallingThreadWindow() { DestroyWindow(window); }
    HWND Get() const { return window; }

    static LRESULT CALLBACK Receive(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        auto* self = reinterpret_cast<CallingThreadWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
        if (message == WM_APP && self) self->reachedWhileConverting = self->converting.load();
        return DefWindowProcW(window, message, wParam, lParam);
    }

    HWND window;
    std::atomic<bool> converting = false;
    std::atomic<bool> reachedWhileConverting = false;
};

class SessionRoad : public testing::Test {
protected:
    SessionRoad() {
        SessionIdFunction() = AnswerSession<TRUE, 0>;
        ActiveSessionUserFunction() = UserWorkingIn<>;
        job.SetEventListener(&log);
    }

    EventLog log;
    ServiceJob job;
};

TEST_F(SessionRoad, HandsTheRequestOverAndDeliversTheListenersChanges) {
    const std::wstring redirected = TestPath(L"redirected.pdf");
    log.respond = [&](const std::string&, CPrintJobInfo* info) {
        if (!info) return prnMonitorContinue;
        info->SetOutputFileName(redirected.c_str());
        info->SetPageTo(2);
        info->GetPDFSetting()->Set_ImageDownsizeResolution(150);
        return prnMonitorContinue;
    };
    job.GetSetting()->Set_ImageQuality(42);
    job.SetSignatureDigitalIDPassword(L"secret");
    job.SetPageFrom(1);
    job.SetPageConversionTimeout(70'000);
    const std::wstring input = WriteDocument(L"in.xls", "pages 4\nupdate");

    EXPECT_EQ(Convert(job, input), kConverted);
    EXPECT_EQ(job.GetPrinterResult(), prnPrinterSuccess);
    EXPECT_THAT(log.Events(), ElementsAre("init", "init", "start", "page 2", "page 3", "end 0"));
    EXPECT_THAT(PdfPageTexts(redirected), ElementsAre("Test page 2", "Test page 3"));
    EXPECT_THAT(ReadJournal("printer"),
                testing::IsSupersetOf(
                    {"setting image-quality 42", "setting image-resolution 150", "digital-id-password secret"}));
    EXPECT_THAT(ReadJournal(kFarSide), testing::IsSupersetOf({"type 1", "timeouts 60000 70000 300000", "temp-copy 1",
                                                              "options option record", "setting image-quality 42"}));
    EXPECT_THAT(JournalEntries(kFarSide, "pipe \\\\.\\pipe\\ZAVOrnivex7_"), ElementsAre(testing::SizeIs(36)));
}

TEST_F(SessionRoad, ReportsWhatWentWrongOnTheFarSide) {
    EXPECT_EQ(Convert(job, WriteDocument(L"in.doc", "unreadable")), FailedWith(-37));
    EXPECT_EQ(Convert(job, WriteDocument(L"in.doc", "end-code -49")).thrown, prnFontEmbeddingFailed);
    EXPECT_EQ(Convert(job, WriteDocument(L"in.doc", "crash after-start")).thrown, prnInternalError);

    log.respond = [](const std::string& event, CPrintJobInfo*) {
        return event == "page 1" ? prnMonitorCancel : prnMonitorContinue;
    };
    EXPECT_EQ(Convert(job, WriteDocument(L"in.doc")), FailedWith(-6));
    EXPECT_EQ(job.GetPrinterResult(), prnPrinterCanceled);
}

TEST_F(SessionRoad, GivesEachFailureOfTheSessionClientItsCode) {
    constexpr Outcome kClientFailed{prnInternalError, prnConversionUnknownError};
    const std::wstring input = WriteDocument(L"in.doc");
    const std::pair<const char*, Outcome> cases[] = {
        {"return 1", kClientFailed},       {"return 2", kClientFailed},
        {"return 9", kClientFailed},       {"throw", kClientFailed},
        {"return 0", FailedWith(-1)},      {"result 0 -34", {prnCannotOpenInput, prnConversionUnknownError}},
        {"result -19 0", FailedWith(-19)},
    };
    for (const auto& [script, outcome] : cases) {
        ScriptHost(kClient, script);
        EXPECT_EQ(Convert(job, input), outcome) << script;
        EXPECT_EQ(GetModuleHandleA(kClient), nullptr);
    }

    const std::string otherLibrary = *ReadWholeFile(kProgramFolder + L"Security\\zavdsign.dll");
    SetLibraryModule(LoadLibraryW(WriteTestFile(L"moved\\library.dll", otherLibrary).c_str()));
    EXPECT_EQ(Convert(job, input), kClientFailed) << "without the client";
    WriteTestFile(L"moved\\zavprnmsocl.dll", otherLibrary);
    EXPECT_EQ(Convert(job, input), kClientFailed) << "without its export";
}

TEST_F(SessionRoad, EndsWithInvalidParametersForAJobThatItsListenerDeletes) {
    for (const char* event : {"init", "end"}) {
        SCOPED_TRACE(event);
        EXPECT_EQ(PrintOutDeleted(new Guarded<ServiceJob>, event, WriteDocument(L"in.xls")), prnInvalidParameter);
    }
}

TEST_F(SessionRoad, IsOnlyForAServicesOfficeJobsThatNeedADesktop) {
    ScriptHost(kClient, "result -19 0");
    const struct {
        decltype(&ProcessIdToSessionId) session;
        const wchar_t* input;
        bool needsDesktop;
        Outcome outcome;
    } cases[] = {
        {AnswerSession<TRUE, 0>, L"in.ppt", true, FailedWith(-19)},
        {AnswerSession<TRUE, 1>, L"in.ppt", true, kConverted},
        {AnswerSession<TRUE, 0>, L"in.ppt", false, kConverted},
        {AnswerSession<TRUE, 0>, L"in.png", true, kConverted},
        {AnswerSession<FALSE, 0>, L"in.ppt", true, FailedWith(-1)},
        {AnswerSession<FALSE, 0>, L"in.png", true, kConverted},
    };
    for (const auto& row : cases) {
        SessionIdFunction() = row.session;
        job.needsDesktop = row.needsDesktop;
        EXPECT_EQ(Convert(job, WriteDocument(row.input)), row.outcome) << "row " << &row - cases;
    }
}

TEST_F(SessionRoad, TakesAnExtraFileForAnOldWordWhateverTheJobClassSays) {
    RegDeleteTreeW(HKEY_LOCAL_MACHINE, L"Software\\Microsoft\\Office\\16.0\\Word");
    job.needsDesktop = false;
    job.extraFiles = {WriteDocument(L"attached.doc", "text Attached")};

    EXPECT_EQ(Convert(job, WriteDocument(L"in.doc")), kConverted);
    EXPECT_THAT(PdfPageTexts(OutputPath()), ElementsAre("direct", "Attached page 1"));
    EXPECT_THAT(ReadJournal(kClient), ElementsAre("block 64032"));
}

// Sends the far side's pipe, named by the first argument, a forged PrintInit and a forged PrintEnd, and then lets the
// far side go on. Exits with the number of replies.
TEST_ROLE(ForgePrintOutEvents) {
    int replies = 0;
    for (const std::uint32_t code : {0, 4}) {
        standin::Block request = standin::Block::Zeroed(89680);
        request.Set(standin::NumberField{0}, code);
        request.Set(standin::NumberField{8}, 89664);
        request.Set(standin::NumberField{89676}, static_cast<std::uint32_t>(prnPrinterFontEmbeddingFailed));
        replies += standin::Transact(arguments.at(0), request, 89668).has_value();
    }
    SetEvent(CreateEventW(nullptr, TRUE, FALSE, L"forged"));
    return replies;
}

HANDLE WINAPI RefuseToOpen(DWORD, BOOL, DWORD) {
    SetLastError(ERROR_ACCESS_DENIED);
    return nullptr;
}

// A service under an ordinary account may not open the process of a far side under another user.
TEST_F(SessionRoad, AnswersTheFarSideAloneAlsoWhereItsProcessCannotBeOpened) {
    for (const decltype(&OpenProcess) open : {&OpenProcess, &RefuseToOpen}) {
        SCOPED_TRACE(open == &OpenProcess ? "opened" : "not opened");
        ClientProcessOpenFunction() = open;
        std::optional<RoleProcess> forger;
        EventLog events;
        events.respond = [&](const std::string& event, CPrintJobInfo*) {
            if (event == "start")
                forger.emplace(L"ForgePrintOutEvents",
                               RoleArguments{standin::Wide(JournalEntries(kFarSide, "pipe ").at(0))});
            return prnMonitorContinue;
        };
        job.SetEventListener(&events);
        job.SetSignatureDigitalIDPassword(L"secret");
        ClearJournal(kFarSide);

        EXPECT_EQ(Convert(job, WriteDocument(L"in.doc", "pages 1\nawait after-start forged")), kConverted);
        ASSERT_TRUE(forger);
        EXPECT_EQ(forger->Wait(), 0);
        EXPECT_EQ(job.GetPrinterResult(), prnPrinterSuccess);
        EXPECT_THAT(events.Events(), ElementsAre("init", "start", "page 1", "end 0"));
    }
}

// Wine has one session, so the far side's session and who works there are told by stand-ins of the system's calls.
TEST_F(SessionRoad, AdmitsAFarSideOnlyInAnActiveSessionOfItsAccount) {
    constexpr Outcome kRefused{prnInternalError, prnConversionUnknownError};
    const struct {
        decltype(&GetNamedPipeClientSessionId) pipeSession;
        decltype(&ProcessIdToSessionId) processSession;
        SessionUserQuery sessionUser;
        Outcome outcome;
    } cases[] = {
        // Not at the console, as the pipe tells, whatever its process would say.
        {AnswerPipeSession<TRUE, 7>, AnswerSession<TRUE, 0, 9>, UserWorkingIn<7>, kConverted},
        {AnswerPipeSession<FALSE, 9>, AnswerSession<TRUE, 0, 7>, UserWorkingIn<7>, kConverted},
        // Under the service's own account, in a session where another user works.
        {AnswerPipeSession<TRUE, 7>, AnswerSession<TRUE, 0>, UserWorkingIn<7, true>, kConverted},
        // A session without an active user, and the services' own.
        {AnswerPipeSession<TRUE, 7>, AnswerSession<TRUE, 0, 7>, UserWorkingIn<9>, kRefused},
        {AnswerPipeSession<TRUE, 0>, AnswerSession<TRUE, 0, 7>, UserWorkingIn<>, kRefused},
    };
    for (const auto& row : cases) {
        PipeClientSessionFunction() = row.pipeSession;
        SessionIdFunction() = row.processSession;
        ActiveSessionUserFunction() = row.sessionUser;
        ClearJournal(kFarSide);
        EXPECT_EQ(Convert(job, WriteDocument(L"in.doc")), row.outcome) << "row " << &row - cases;
    }
}

constexpr const wchar_t* kOtherUser = L"S-1-5-21-1-2-3-1001";

// Another user works in session 7 and a third in session 8.
std::wstring UsersIn7And8(DWORD session) {
    return session == 7 ? kOtherUser : session == 8 ? L"S-1-5-21-1-2-3-1002" : L"";
}

template <DWORD... ids>
std::optional<std::vector<DWORD>> ListSessions() {
    return std::vector<DWORD>{ids...};
}

std::wstring OtherUser(HANDLE) { return kOtherUser; }
std::wstring ServiceAccount(HANDLE) { return CurrentUserSidText(); }

// Wine has one session and one account, so who works where, who the far side is and the list of sessions are told by
// stand-ins of the system's calls. The far side works in session 7.
TEST_F(SessionRoad, GivesTheJobsSecretsOnlyToTheServicesAccountOrInTheOnlyActiveSession) {
    const struct {
        const char* farSide;
        PipeClientUserQuery account;
        SessionListQuery sessions;
        bool secrets;
        Outcome outcome;
    } cases[] = {
        {"the only session's user", OtherUser, ListSessions<0, 7>, true, kConverted},
        {"one of two sessions' users", OtherUser, ListSessions<0, 7, 8>, true, FailedWith(-5)},
        {"one of two sessions' users, for a job without secrets", OtherUser, ListSessions<0, 7, 8>, false, kConverted},
        {"of unknown sessions", OtherUser, [] { return std::optional<std::vector<DWORD>>{}; }, true, FailedWith(-5)},
        {"the service's account", ServiceAccount, ListSessions<0, 7, 8>, true, kConverted},
    };
    PipeClientSessionFunction() = AnswerPipeSession<TRUE, 7>;
    ActiveSessionUserFunction() = UsersIn7And8;
    for (const auto& row : cases) {
        SCOPED_TRACE(row.farSide);
        PipeClientUserFunction() = row.account;
        SessionListFunction() = row.sessions;
        ServiceJob secretive;
        secretive.SetEventListener(&log);
        if (row.secrets) {
            secretive.SetSignatureDigitalIDPassword(L"secret");
            secretive.GetSetting()->Set_Security(1);
            secretive.GetSetting()->Set_SecurityUserPassword(L"reader");
            secretive.GetSetting()->Set_SecurityOwnerPassword(L"owner");
        }
        ClearJournal("printer");

        EXPECT_EQ(Convert(secretive, WriteDocument(L"in.doc")), row.outcome);
        const bool converted = row.outcome == kConverted;
        EXPECT_EQ(secretive.GetPrinterResult(), converted ? prnPrinterSuccess : prnPrinterCanceled);
        EXPECT_EQ(IsEncryptedPdf(OutputPath()), converted && row.secrets);
        const bool sent = converted && row.secrets;
        EXPECT_EQ(JournalEntries("printer", "digital-id-password ").size(), sent ? 1u : 0u);
        EXPECT_THAT(JournalEntries("printer", "setting user-password "), ElementsAre(sent ? "reader" : ""));
        DeleteFileW(OutputPath().c_str());
    }
}

TEST_F(SessionRoad, GivesUpOnACallThatDoesNotReturnAndDispatchesMessagesMeanwhile) {
    job.SetInitializationTimeout(1000);
    job.SetPageConversionTimeout(1000);
    const UniqueHandle release{CreateEventW(nullptr, TRUE, FALSE, L"release")};
    const struct {
        const char* clientScript;
        const char* hungEvent;
        prnConversionResult timeout;
    } cases[] = {
        {"await inject release", "", prnConversionInitTimeout},
        {"", "page 1", prnConversionPageTimeout},
    };
    for (const auto& row : cases) {
        ResetEvent(release.Get());
        ScriptHost(kClient, row.clientScript);
        log.respond = [&](const std::string& event, CPrintJobInfo*) {
            if (event == row.hungEvent) WaitForSingleObject(release.Get(), INFINITE);
            return prnMonitorContinue;
        };
        CallingThreadWindow window;
        std::thread poster{[&] {
            WaitForJournal(kClient, "block");
            SendNotifyMessageW(window.Get(), WM_APP, 0, 0);
        }};

        window.converting = true;
        EXPECT_EQ(Convert(job, WriteDocument(L"in.doc", "pages 2")), (Outcome{prnInternalError, row.timeout}))
            << row.clientScript;
        window.converting = false;
        poster.join();
        EXPECT_TRUE(window.reachedWhileConverting) << row.clientScript;
        SetEvent(release.Get());
        ClearJournal(kClient);
    }
}

// Wine lets every process be opened and every client be identified only as the server, so both are told by stand-ins.
TEST(PrintOutPipe, KnowsAFarSideWhoseProcessItCannotHoldByEachRequestsSessionAndAccount) {
    const struct {
        const char* change;
        decltype(&OpenProcess) open;
        decltype(&GetNamedPipeClientSessionId) laterSession;
        PipeClientUserQuery laterAccount;
        bool served;
    } cases[] = {
        {"nothing", RefuseToOpen, AnswerPipeSession<TRUE, 7>, ServiceAccount, true},
        {"the session", RefuseToOpen, AnswerPipeSession<TRUE, 9>, ServiceAccount, false},
        {"the account", RefuseToOpen, AnswerPipeSession<TRUE, 7>, OtherUser, false},
        {"the session of a process held open", &OpenProcess, AnswerPipeSession<TRUE, 9>, OtherUser, true},
    };
    ActiveSessionUserFunction() = UserWorkingIn<>;
    for (const auto& row : cases) {
        SCOPED_TRACE(row.change);
        const std::wstring name = L"\\\\.\\pipe\\print-out-" + std::to_wstring(&row - cases);
        EventLog log;
        ClientProcessOpenFunction() = row.open;
        PipeClientSessionFunction() = AnswerPipeSession<TRUE, 7>;
        PipeClientUserFunction() = ServiceAccount;
        PipeDispatcher dispatcher{MakePrintOutService(name, std::make_shared<PrintOutRelay>(log))};
        dispatcher.StartServing();
        const auto sendPage = [&](std::uint32_t page) {
            standin::Block request = standin::Block::Zeroed(89680);
            request.Set(standin::NumberField{0}, 3);
            request.Set(standin::NumberField{89672}, page);
            return standin::Transact(name, request, 89668).has_value();
        };

        EXPECT_TRUE(sendPage(1));
        PipeClientSessionFunction() = row.laterSession;
        PipeClientUserFunction() = row.laterAccount;
        EXPECT_EQ(sendPage(2), row.served);
        EXPECT_EQ(log.Events().size(), row.served ? 2u : 1u);
    }
}

TEST(PrintOutPipe, DropsACorruptRequestAndServesTheNext) {
    const std::wstring name = L"\\\\.\\pipe\\print-out";
    EventLog log;
    ActiveSessionUserFunction() = UserWorkingIn<>;
    PipeDispatcher dispatcher{MakePrintOutService(name, std::make_shared<PrintOutRelay>(log))};
    dispatcher.StartServing();
    const auto send = [&](std::uint32_t code, std::size_t size = 89680) {
        standin::Block request = standin::Block::Zeroed(size);
        request.Set(standin::NumberField{0}, code);
        request.Set(standin::NumberField{89672}, 5);
        return standin::Transact(name, request, 89668).has_value();
    };

    EXPECT_FALSE(send(5)) << "an unknown code";
    EXPECT_FALSE(send(0)) << "job information of zeros";
    EXPECT_FALSE(send(3, 89679));
    EXPECT_THAT(log.Events(), IsEmpty());
    EXPECT_TRUE(send(3));
    EXPECT_THAT(log.Events(), ElementsAre("page 5"));
}

}  // namespace
}  // namespace zav::ornivex::printer::test
