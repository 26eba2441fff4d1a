// The whole road of a PrintOut, travelled with the image route.
#include <future>

#include "printer/exchange_file.h"
#include "printer/receivers.h"
#include "support/jobs.h"
#include "support/linux_tools.h"
#include "support/pdf.h"
#include "support/role_process.h"
#include "support/routes.h"

namespace zav::ornivex::printer::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The narrow literal "ZAVPRNIM.EXE" in the tests below is the key of this host's journal, so both
// spellings have to change together.
const std::wstring kHelper = L"ZAVPRNIM.EXE";

// kCaller converts on the calling thread. kRunner and kPool both ask for a separate thread and
// differ in whether the converter manager is initialised first.
enum class Thread { kCaller, kRunner, kPool };

// Runs each TEST_P once per Thread value, so an expectation here has to hold whichever thread does
// the work.
class PrintOutOn : public testing::TestWithParam<Thread> {
protected:
    PrintOutOn() {
        if (GetParam() == Thread::kPool) CConverterManager::GetConverterManager().Initialize();
        job.SetPrintInSeparateThread(GetParam() != Thread::kCaller);
        job.SetEventListener(&log);
    }

    // The body runs before the members are destroyed, so the job still exists while processes and
    // leftovers are counted. Terminate is called for all three values, also where the constructor
    // did not call Initialize.
    ~PrintOutOn() override {
        CConverterManager::GetConverterManager().Terminate();
        EXPECT_EQ(CountProcesses(kHelper), 0);
        ExpectNothingLeftBehind(kHelper);
        EXPECT_EQ(DefaultPrinter(), kOtherPrinter);
    }

    // Writes the script to in.png anew on every call, so a test can run several scripts through
    // the same job one after the other.
    Outcome ConvertScript(std::string_view script) { return Convert(job, WriteDocument(L"in.png", script)); }

    // Declared before the job, which is given its address: members are destroyed in reverse order,
    // so the log outlives the job.
    EventLog log;
    CPrintJob job{Product()};
};

TEST_P(PrintOutOn, TheListenerHearsTheEventsInOrderAndThePdfIsWritten) {
    job.SetBannerMessage(L"Draft");
    job.SetSignatureDigitalIDPassword(L"sesame");
    // The "update" line of the script is what gives the listener its second "init"; without it
    // there is one, as in AForeignJobIsIgnored.
    EXPECT_EQ(ConvertScript("pages 2\nupdate"), kConverted);

    EXPECT_THAT(log.Events(), ElementsAre("init", "init", "start", "page 1", "page 2", "end 0"));
    EXPECT_EQ(job.GetPrinterResult(), prnPrinterSuccess);
    EXPECT_THAT(PdfPageTexts(OutputPath()), ElementsAre("Test page 1", "Test page 2"));
    EXPECT_THAT(ReadJournal("printer"), testing::IsSupersetOf({"banner Draft", "digital-id-password sesame"}));
}

TEST_P(PrintOutOn, TheListenerChangesTheOutputAndTheSettings) {
    const std::wstring redirected = TestPath(L"elsewhere.pdf");
    // Set on the job itself, before the listener makes its own changes, to show that those are
    // added to the job's settings and do not replace them.
    job.GetSetting()->Set_ImageQuality(40);
    log.respond = [&](const std::string&, CPrintJobInfo* info) {
        // Events without job data arrive with a null info, so it has to be tested before use.
        if (!info) return prnMonitorContinue;
        EXPECT_EQ(info->GetOutputFileName(), OutputPath());
        info->SetOutputFileName(redirected.c_str());
        info->GetPDFSetting()->Set_Security(1);
        info->GetPDFSetting()->Set_SecurityUserPassword(L"reader");
        info->GetPDFSetting()->Set_SecurityOwnerPassword(L"owner");
        return prnMonitorContinue;
    };
    EXPECT_EQ(ConvertScript(""), kConverted);

    EXPECT_FALSE(Exists(OutputPath()));
    EXPECT_TRUE(IsEncryptedPdf(redirected));
    EXPECT_THAT(PdfPageTexts(redirected, "reader"), ElementsAre("Test page 1"));
    EXPECT_THAT(ReadJournal("printer"), testing::Contains("setting image-quality 40"));
}

TEST_P(PrintOutOn, ARefusalReachesThePrinterAndFailsTheJob) {
    // Far longer than a refused job may take.
    job.SetPageConversionTimeout(20000);
    // A refusal at "init" gives -5, one at "start" or at a page gives -6. The same event answers
    // 48 for a cancel and 304 for an abort. Two rows make the host hang after its end, so the job
    // has to fail without waiting for the host to finish by itself.
    const struct {
        std::string event;
        prnMonitorResponse response;
        std::string script;
        std::vector<std::string> journal;
        int result;
    } cases[] = {
        {"init", prnMonitorCancel, "", {"answer PrintInit 48", "flags 2"}, -5},
        {"init", prnMonitorAbort, "hang after-end", {"answer PrintInit 304", "flags 6"}, -5},
        {"start", prnMonitorAbort, "", {"answer PrintStart 304"}, -6},
        {"page 2", prnMonitorCancel, "hang after-end", {"answer PageStart 48"}, -6},
    };
    for (const auto& refusal : cases) {
        SCOPED_TRACE(refusal.journal[0]);
        // The journal is compared as a superset, so entries of an earlier row would satisfy a
        // later one if they stayed.
        ClearJournal("printer");
        // Holds the row by reference and is replaced on every round, so it is good for conversions
        // within this loop body.
        log.respond = [&](const std::string& event, CPrintJobInfo*) {
            return event == refusal.event ? refusal.response : prnMonitorContinue;
        };
        // Three pages give the last row a "page 2" to refuse while there is still a page to come.
        EXPECT_EQ(ConvertScript("pages 3\n" + refusal.script), FailedWith(refusal.result));
        EXPECT_EQ(job.GetPrinterResult(), prnPrinterCanceled);
        EXPECT_EQ(log.Events().back(), "end -2");
        EXPECT_THAT(ReadJournal("printer"), testing::IsSupersetOf(refusal.journal));
        EXPECT_FALSE(Exists(OutputPath()));
    }
}

TEST_P(PrintOutOn, EachTimeOutEndsAHangingHost) {
    // One time-out is tried at a time, and the one before is set back to 0 first. The last two
    // scripts are the same, so the results -18 and -19 differ just by the time-out that is set.
    job.SetInitializationTimeout(500);
    EXPECT_EQ(ConvertScript("hang open"), FailedWith(-17));
    // Counted as soon as Convert returns, without a wait: the hanging host has to be gone by then.
    EXPECT_EQ(CountProcesses(kHelper), 0);

    job.SetInitializationTimeout(0);
    job.SetPageConversionTimeout(500);
    EXPECT_EQ(ConvertScript("pages 2\nhang page-1"), FailedWith(-18));
    EXPECT_EQ(CountProcesses(kHelper), 0);

    job.SetPageConversionTimeout(0);
    job.SetFileConversionTimeout(1500);
    EXPECT_EQ(ConvertScript("pages 2\nhang page-1"), FailedWith(-19));
}

TEST_P(PrintOutOn, AHostThatEndsEarlyIsReportedByItsExitCodeIfItLeftOne) {
    // An exit with code 0 says nothing about the cause, so the result tells how far the host came:
    // -34 at open, -35 once it was at page 1. A crash passes its exception code through, which the
    // cast turns from unsigned into the negative int that the job reports.
    const std::pair<const char*, int> cases[] = {
        {"exit open 0", -34},
        {"pages 2\nexit page-1 0", -35},
        {"unreadable", -37},
        {"crash open", static_cast<int>(EXCEPTION_ACCESS_VIOLATION)},
        {"pages 2\ncrash page-1", static_cast<int>(EXCEPTION_ACCESS_VIOLATION)},
    };
    for (const auto& [script, result] : cases) EXPECT_EQ(ConvertScript(script), FailedWith(result)) << script;
}

TEST_P(PrintOutOn, AForeignJobIsIgnored) {
    // Created before the script that waits for it by name. It is a manual-reset event, so it stays
    // set and the host gets through even if it begins to wait late.
    const HANDLE go = CreateEventW(nullptr, TRUE, FALSE, L"go");
    const std::wstring foreign = WriteDocument(L"foreign.prnto", "text Foreign");
    // Forces the order: the host has started and is held at open, then the foreign document is
    // printed to its end, and then the host may go on. The foreign job thus falls into the time in
    // which the conversion expects its own.
    auto interloper = std::async(std::launch::async, [&] {
        EXPECT_TRUE(WaitForJournal("ZAVPRNIM.EXE", "folder"));
        ShellExecuteW(nullptr, L"printto", foreign.c_str(), (L'"' + kPdfPrinter + L'"').c_str(), nullptr, SW_HIDE);
        EXPECT_TRUE(WaitForJournal("printer", "done"));
        SetEvent(go);
    });
    EXPECT_EQ(ConvertScript("text Own\nawait open go"), kConverted);

    // The foreign job ends first, with -4 because nobody takes it; the own job follows with 0.
    EXPECT_THAT(JournalEntries("printer", "done "), ElementsAre("-4", "0"));
    EXPECT_THAT(log.Events(), ElementsAre("init", "start", "page 1", "end 0"));
    EXPECT_THAT(PdfPageTexts(OutputPath()), ElementsAre("Own page 1"));
}

TEST_P(PrintOutOn, FourJobsAtOnceEachGetTheirOwnPdf) {
    // Manual reset matters here: one SetEvent has to release all four waiting jobs, where an
    // auto-reset event would release a single one.
    const HANDLE go = CreateEventW(nullptr, TRUE, FALSE, L"go");
    std::map<std::string, std::future<Outcome>> outcomes;
    for (const std::string name : {"A", "B", "C", "D"}) {
        const std::wstring input = WriteDocument(Wide(name + ".png"), "await before-init go\ntext " + name);
        // Every thread converts with its own copy of the fixture's job, and mutable lets Convert
        // change that copy. The outputs differ too, such as A.png.pdf and B.png.pdf, so a mix-up
        // between jobs shows in the page texts.
        outcomes[name] = std::async(std::launch::async,
                                    [own = job, input]() mutable { return Convert(own, input, input + L".pdf"); });
    }
    // All four documents must have reached the printer, and still be held before their init, when
    // the event is set; otherwise the jobs could run one after another and prove nothing.
    EXPECT_TRUE(WaitUntil([] { return JournalEntries("printer", "document").size() == 4; }));
    SetEvent(go);

    for (auto& [name, outcome] : outcomes) {
        EXPECT_EQ(outcome.get(), kConverted);
        EXPECT_THAT(PdfPageTexts(TestPath(Wide(name + ".png.pdf"))), ElementsAre(name + " page 1"));
    }
}

// Indexed by the position of the value in the Values list below, so both have to keep the same
// order and length. GoogleTest accepts letters, digits and underscores in such names, and no
// duplicates.
constexpr const char* kThreadNames[] = {"TheCallingThread", "ARunner", "ThePool"};
INSTANTIATE_TEST_SUITE_P(, PrintOutOn, testing::Values(Thread::kCaller, Thread::kRunner, Thread::kPool),
                         [](const auto& row) { return kThreadNames[row.index]; });

TEST(PrintOut, BadArgumentsAreRefusedBeforeAnythingStarts) {
    const std::wstring input = WriteDocument(L"in.png");
    // The dot in a.folder must not pass for an extension of the file inside it, and a folder is no
    // input. The last output has 3 + 253 + 4 = 260 characters, one more than MAX_PATH allows
    // beside the terminating null.
    const struct {
        std::wstring input, output;
        prnResult thrown;
    } cases[] = {
        {TestPath(L"missing.png"), OutputPath(), prnCannotOpenInput},
        {TestPath(L""), OutputPath(), prnCannotOpenInput},
        {WriteDocument(L"a.folder\\no extension"), OutputPath(), prnCannotOpenInput},
        {TestPath(L"a.folder"), OutputPath(), prnCannotOpenInput},
        {input, L"C:\\missing\\out.pdf", prnCannotCreateOutput},
        {input, L"out.pdf", prnCannotCreateOutput},
        {input, L"C:\\" + std::wstring(253, L'x') + L".pdf", prnCannotCreateOutput},
    };
    CPrintJob job{Product()};
    for (const auto& bad : cases) {
        EXPECT_EQ(Convert(job, bad.input, bad.output), (Outcome{bad.thrown, prnConversionUnknownError}))
            << Utf8(bad.input + L" " + bad.output);
    }
    EXPECT_EQ(ThrownCode([&] { job.PrintOut(nullptr, nullptr); }), prnCannotOpenInput);

    job.GetSetting()->Set_Security(1);
    // With security on, the two passwords may be neither both empty nor equal to each other.
    for (const wchar_t* both : {L"", L"same"}) {
        job.GetSetting()->Set_SecurityUserPassword(both);
        job.GetSetting()->Set_SecurityOwnerPassword(both);
        EXPECT_EQ(Convert(job, input).thrown, prnInvalidParameter);
    }
    // An empty host journal shows that no helper was started for any of the refused calls.
    EXPECT_THAT(ReadJournal("ZAVPRNIM.EXE"), IsEmpty());
}

/// Other paths of the file `path`: its spellings, its short name and a hard link to it.
std::vector<std::wstring> OtherNamesOf(const std::wstring& path, const std::wstring& link) {
    // CreateHardLinkW fails if the new name already exists, so a link of an earlier round has to
    // go first.
    DeleteFileW(link.c_str());
    EXPECT_TRUE(CreateHardLinkW(link.c_str(), path.c_str(), nullptr));
    std::wstring upper = path;
    CharUpperW(upper.data());
    // The name keeps its leading backslash. For C:\t\in.png the folder is C:\t, the name \in.png
    // and the parent C:, which gives C:\t\.\in.png and C:\t\..\t\in.png below.
    const std::wstring folder = path.substr(0, path.rfind(L'\\')), name = path.substr(folder.size());
    const std::wstring parent = folder.substr(0, folder.rfind(L'\\'));
    wchar_t shortName[MAX_PATH]{};
    EXPECT_TRUE(GetShortPathNameW(path.c_str(), shortName, MAX_PATH));
    // On a volume without short names the call returns the long path, and this case would silently
    // repeat the first one.
    EXPECT_NE(shortName, path);
    return {path,      upper, folder + L"\\." + name, folder + L"\\.." + folder.substr(parent.size()) + name,
            shortName, link};
}

/// "file:" URLs of the file `path`: escaped, with its blanks as they are, and naming the local host.
std::vector<std::wstring> FileUrlsOf(std::wstring path) {
    // Works on its own copy of the path, hence the parameter by value.
    std::ranges::replace(path, L'\\', L'/');
    std::wstring escaped;
    // Blanks alone are escaped: "The input.png" becomes "The%20input.png".
    for (const wchar_t c : path) escaped += c == L' ' ? std::wstring{L"%20"} : std::wstring{c};
    return {L"file:///" + escaped, L"file:///" + path, L"file://localhost/" + escaped};
}

TEST(PrintOut, AnOutputThatWouldLoseTheDocumentIsRefusedOnEveryRoute) {
    for (const Route& route : Routes()) {
        SCOPED_TRACE(route.name);
        const std::wstring input = route.writeInput(L"The input" + route.extension, "text Kept");
        // Taken before the first attempt, as the reference for every comparison below.
        const auto bytes = ReadWholeFile(input);
        // The input by any name as the output; the input as a URL with its own path as the output; an output that
        // Windows takes for a device, into which the printer writes nothing.
        std::vector<std::pair<std::wstring, std::wstring>> cases;
        for (const std::wstring& output : OtherNamesOf(input, TestPath(L"link" + route.extension)))
            cases.emplace_back(input, output);
        for (const std::wstring& url : FileUrlsOf(input)) cases.emplace_back(url, input);
        // The names vary in case, in the number of dots, in having an extension at all, and in a
        // superscript digit with a blank before the dot.
        for (const wchar_t* device : {L"nul.pdf", L"Nul.report.pdf", L"a.folder\\NUL", L"com\u00B9 .pdf"})
            cases.emplace_back(input, TestPath(device));
        // The folder has to exist, because a missing one is refused with the same code and would
        // hide whether the device name was recognised.
        CreateDirectoryW(TestPath(L"a.folder").c_str(), nullptr);

        const std::unique_ptr<CPrintJob> job = route.makeJob();
        for (const auto& [from, output] : cases) {
            // With a temporary copy the host would no longer read the input itself, yet the PDF
            // would still land on it, so the refusal must not depend on this switch.
            for (const int copy : {1, 0}) {
                job->SetMakeTempCopyOfInput(copy);
                EXPECT_EQ(Convert(*job, from, output), (Outcome{prnCannotCreateOutput, prnConversionUnknownError}))
                    << Utf8(from) << " to " << Utf8(output) << " copy " << copy;
                EXPECT_EQ(ReadWholeFile(input), bytes);
            }
        }
    }
    EXPECT_THAT(ReadJournal("printer"), IsEmpty());
    // The refusal also has to come without leaving a temporary copy or a job folder.
    EXPECT_THAT(ListFolder(WorkingFolder()), IsEmpty());
}

TEST(PrintOut, ASoundJobBesideItsInputConvertsAndKeepsItOnEveryRoute) {
    for (const Route& route : Routes()) {
        SCOPED_TRACE(route.name);
        // Read-only, with an older PDF of the same name but for its extension beside it, which the job replaces.
        const std::wstring input = route.writeInput(L"nul report" + route.extension, "");
        const std::wstring output = TestPath(L"nul report.pdf");
        const auto bytes = ReadWholeFile(input);
        WriteTestFile(L"nul report.pdf", "older");
        // Shows that a conversion needs no write access to its input.
        SetFileAttributesW(input.c_str(), FILE_ATTRIBUTE_READONLY);
        const std::unique_ptr<CPrintJob> job = route.makeJob();
        EXPECT_EQ(Convert(*job, input, output), kConverted);
        EXPECT_TRUE(IsValidPdf(output));
        EXPECT_TRUE(ReadWholeFile(input) == bytes);
        // Windows neither deletes nor overwrites a read-only file, so the attribute must not stay
        // on for later rounds or the clean-up.
        SetFileAttributesW(input.c_str(), FILE_ATTRIBUTE_NORMAL);
    }
}

TEST(PrintOut, AListenerThatMakesTheInputOrADeviceTheOutputFailsTheJobOnEveryPrintingRoute) {
    // Whose listener renames the job, at which event, and to what: the input unless it says otherwise.
    const struct {
        std::string name;
        // True gives the listener to a printer monitor, false to the job itself.
        bool watcher;
        std::string event;
        Outcome outcome;
        prnPrinterResult printerResult;
        const wchar_t* device = nullptr;
    } cases[] = {
        {"the job's at PrintInit", false, "init", FailedWith(-5), prnPrinterInvalidOutputName},
        {"the job's at PrintUpdate", false, "update", FailedWith(-5), prnPrinterInvalidOutputName},
        {"the job's, to a device", false, "init", FailedWith(-5), prnPrinterInvalidOutputName, L"Nul.report.pdf"},
        // A watcher's changes never reach a conversion's own job.
        {"a printer monitor's", true, "init", kConverted, prnPrinterSuccess},
    };
    for (const Route& route : Routes()) {
        // A route counts as printing if at least one of its faults has a refusal code; the others
        // are skipped.
        const bool prints = std::ranges::any_of(route.faults, [](const Fault& f) { return f.refusal != 0; });
        if (!prints) continue;
        for (const auto& row : cases) {
            SCOPED_TRACE(route.name + ", " + row.name);
            const std::wstring input = route.writeInput(L"The input" + route.extension, "update");
            const auto bytes = ReadWholeFile(input);
            EventLog log;
            // The event at which the job is renamed is the job's own second "init" for a PrintUpdate.
            int inits = 0;
            log.respond = [&](const std::string& event, CPrintJobInfo* info) {
                // The counter moves on "init" events that carry an info, and the rename happens
                // once, at the first or the second of them. A path made by TestPath lives until
                // the end of the whole call, so its c_str() is still valid there.
                if (info && event == "init" && ++inits == (row.event == "update" ? 2 : 1))
                    info->SetOutputFileName(row.device ? TestPath(row.device).c_str() : input.c_str());
                return prnMonitorContinue;
            };
            CPrinterMonitor monitor{Product()};
            const std::unique_ptr<CPrintJob> job = route.makeJob();
            if (row.watcher) {
                monitor.SetEventListener(&log);
                monitor.Begin();
            } else {
                job->SetEventListener(&log);
            }
            EXPECT_EQ(Convert(*job, input), row.outcome);
            EXPECT_EQ(job->GetPrinterResult(), row.printerResult);
            EXPECT_TRUE(ReadWholeFile(input) == bytes) << "the input is written over";
            // A PDF may exist under the original name just where the conversion succeeded; a
            // failed rename must not fall back to it.
            EXPECT_EQ(Exists(OutputPath()), row.outcome == kConverted);
            monitor.End();
            // The last row succeeds and leaves a PDF, which would make the Exists check fail for
            // the first row of the next route.
            DeleteFileW(OutputPath().c_str());
        }
    }
}

TEST(PrintOut, AnOutputHeldOpenByAnotherProgramIsBlamedByEveryExport) {
    // The routes that write the PDF themselves, and a printing one, which the printer's result already blames.
    const std::map<std::string, int> heldResults = {
        {"html", -4},         {"suite-pooled", -4},      {"suite-private", -4},    {"word-native", -4},
        {"excel-native", -4}, {"powerpoint-native", -4}, {"publisher-native", -4}, {"visio-native", -4},
        {"image", -6},
    };
    for (const Route& route : Routes()) {
        if (!heldResults.contains(route.name)) continue;
        SCOPED_TRACE(route.name);
        const std::unique_ptr<CPrintJob> job = route.makeJob();
        // Sharing for reading alone makes every other attempt to open the file for writing fail
        // while this handle is open.
        const HANDLE held = CreateFileW(OutputPath().c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS,
                                        FILE_ATTRIBUTE_NORMAL, nullptr);
        ASSERT_NE(held, INVALID_HANDLE_VALUE);
        EXPECT_EQ(Convert(*job, route.writeInput(L"in" + route.extension, "text Held")),
                  FailedWith(heldResults.at(route.name)));
        EXPECT_EQ(job->GetPrinterResult(), prnPrinterCannotCreateOutput);
        // Released before the second conversion, so that nothing but the document can be at fault
        // there.
        CloseHandle(held);

        // A document that the host cannot read is no fault of the output.
        const auto unreadable = std::ranges::find(route.faults, "unreadable", &Fault::script);
        ASSERT_NE(unreadable, route.faults.end());
        EXPECT_EQ(Convert(*job, route.writeInput(L"in" + route.extension, "unreadable")),
                  FailedWith(unreadable->result));
        // The same job is used again, so this also catches a printer result left over from the
        // first conversion.
        EXPECT_NE(job->GetPrinterResult(), prnPrinterCannotCreateOutput);
    }
}

// Runs in a process of its own, so that a test can end a client in the middle of a conversion. The
// arguments are route name, input and output, and the name has to be one of Routes().
TEST_ROLE(ConvertOnRoute) {
    const std::unique_ptr<CPrintJob> job = std::ranges::find(Routes(), Utf8(arguments[0]), &Route::name)->makeJob();
    return Convert(*job, arguments[1], arguments[2]).conversion;
}

TEST(PrintOut, WhatAKilledClientLeavesBehindIsLeftAloneByLaterConversions) {
    // Where the host waits, what it has written to its journal by then, and whether it has a copy of the input.
    const struct {
        std::string route, host, waitsAt, reached;
        bool copied;
    } cases[] = {{"image", "ZAVPRNIM.EXE", "open", "folder", false},
                 {"word", "WINWORD.EXE", "Document.PrintOut", "Document.PrintOut", true}};
    for (const auto& [name, host, waitsAt, reached, copied] : cases) {
        SCOPED_TRACE(name);
        const Route& route = *std::ranges::find(Routes(), name, &Route::name);
        const std::string go = "go-" + name;
        // Each route has its own event name, so the host of one round cannot be released by the
        // other.
        const HANDLE goOn = CreateEventW(nullptr, TRUE, FALSE, Wide(go).c_str());
        const std::wstring input = route.writeInput(L"killed" + route.extension, "await " + waitsAt + ' ' + go);
        {
            // The client lives as long as this inner block. It is left once the journal shows that
            // the host has reached its waiting point, so the client goes while the host still
            // holds the job.
            const RoleProcess client{L"ConvertOnRoute", {Wide(name), input, TestPath(L"killed.pdf")}};
            ASSERT_TRUE(WaitForJournal(host, reached));
        }
        // The state to preserve: the word route leaves a copy of the input here, the image route
        // nothing.
        const std::vector<std::wstring> copies = ListFolder(WorkingFolder());
        EXPECT_EQ(copies.empty(), !copied);

        const std::unique_ptr<CPrintJob> job = route.makeJob();
        EXPECT_EQ(Convert(*job, route.writeInput(L"later" + route.extension, "")), kConverted);
        // The later conversion has to remove its own files and leave those of the killed client,
        // whose host is still using them.
        EXPECT_EQ(ListFolder(WorkingFolder()), copies);
        // The host lived on: it goes on with its job, which nobody takes any more.
        ClearJournal("printer");
        SetEvent(goOn);
        // The journal was cleared just before, so this entry can come from the abandoned job
        // alone. It ends with -4, like the foreign job in AForeignJobIsIgnored.
        EXPECT_TRUE(WaitForJournal("printer", "done -4"));
        CloseHandle(goOn);
    }
}

TEST(PrintOut, AJobFolderWhoseDeleterExitedIsTakenOverByTheNextConversionOfAnyRoute) {
    for (const std::string name : {"image", "word", "shell-printto"}) {
        SCOPED_TRACE(name);
        const Route& route = *std::ranges::find(Routes(), name, &Route::name);
        // Must come before the conversion, which is the one expected to clear the folder away
        // along with its own.
        LeaveAbandonedJobFolder();

        const std::unique_ptr<CPrintJob> job = route.makeJob();
        EXPECT_EQ(Convert(*job, route.writeInput(L"later" + route.extension, "")), kConverted);
        // Waits instead of checking at once, since the folder may disappear a little after the
        // conversion has returned.
        EXPECT_TRUE(WaitUntil([] { return ListFolder(WorkingFolder()).empty(); }));
    }
}

TEST(PrintOut, StoredSecurityWithoutPasswordsIsRefusedOnEveryCall) {
    const std::unique_ptr<CPDFSetting> stored{CPDFSetting::GetNewInstance(Product())};
    stored->Set_Security(1);
    // Saved before the jobs below are constructed, so that they start out with security on and no
    // password of their own.
    stored->Save();
    const std::wstring input = WriteDocument(L"in.png");
    CPrintJob plain{Product()};
    CImagePrintJob image{Product()};
    // The cast gives both list elements the same type, without which the loop's list could not be
    // deduced.
    for (CPrintJob* job : {&plain, static_cast<CPrintJob*>(&image)}) {
        // Called twice, because a first refusal must not leave the job in a state in which the
        // second call passes.
        for (int call = 1; call <= 2; ++call) EXPECT_EQ(Convert(*job, input).thrown, prnInvalidParameter) << call;
    }
    EXPECT_THAT(ReadJournal("ZAVPRNIM.EXE"), IsEmpty());
}

TEST(PrintOut, TakesNoRecordThatAnotherAccountPlantedInTheMachinesFolder) {
    using namespace standin::job_record;
    SetRegistryText(HKEY_LOCAL_MACHINE, L"SYSTEM\\CurrentControlSet\\Control\\Session Manager\\Environment", L"TEMP",
                    TestPath(L"machine"));
    // The folder that the machine's TEMP now names has to exist before a record can be put into
    // it.
    CreateDirectoryW(TestPath(L"machine").c_str(), nullptr);
    const HANDLE planted = CreateEventW(nullptr, TRUE, FALSE, L"planted");
    CPrintJob job{Product()};
    // Long enough for the planting below, and still a limit if the printer is never released.
    job.SetPageConversionTimeout(5000);
    auto outcome = std::async(std::launch::async,
                              [&] { return Convert(job, WriteDocument(L"in.png", "await before-init planted")); });

    // While the printer has yet to announce the job, a record that names its process comes under another number.
    ASSERT_TRUE(WaitForJournal("printer", "document "));
    const standin::ExchangeFile file{true};
    // Filled in to look like the real thing: the right size and the process id of the helper that
    // is converting at this moment.
    standin::Block record = standin::Block::Zeroed(kSize);
    record.Set(kRecordSize, kSize);
    record.Set(kProcessId, FindProcesses(kHelper).at(0));
    record.Set(kOutput, L"planted.pdf");
    ASSERT_TRUE(file.Write(record));
    LetEveryoneChange(file.Path());
    // Sent to the waiting receiver while the real job is held back, so this record is the first
    // one it sees. The answer 0 means that it was not taken.
    EXPECT_EQ(standin::SendToWindow(standin::ReceiverWindows().at(0), standin::kPrintInit, file.Number(), 0), 0);
    // Refusing is not enough, the record must stay byte for byte as it was. The optional is tested
    // first, so a failed read counts as a failure too.
    const std::optional<standin::Block> untouched = file.Read();
    EXPECT_TRUE(untouched && untouched->bytes == record.bytes) << "written into";
    // Set after the checks, so the real announcement cannot arrive before the planted one has been
    // judged.
    SetEvent(planted);

    EXPECT_EQ(outcome.get(), kConverted);
    EXPECT_THAT(PdfPageTexts(OutputPath()), ElementsAre("Test page 1"));
}

TEST(PrintOut, RelativePathsAreTheCallersNotTheHosts) {
    WriteDocument(L"in.png");
    // The current folder belongs to the process, and the host has its own, so both relative paths
    // have to be made absolute on the caller's side.
    SetCurrentDirectoryW(TestPath(L"").c_str());
    CPrintJob job{Product()};
    EXPECT_EQ(Convert(job, L"in.png", L".\\out.pdf"), kConverted);
    EXPECT_TRUE(IsValidPdf(OutputPath()));
}

TEST(PrintOut, ThePageRangeReachesThePrinterAndAnInvertedOneIsNarrowed) {
    CPrintJob job{Product()};
    const std::wstring input = WriteDocument(L"in.png", "pages 6");
    // The range 4 to 1 reaches the printer as 4 to 4, while 2 to 3 and -1 to 3 arrive unchanged.
    for (const auto& [from, to] : {std::pair{2, 3}, {4, 1}, {-1, 3}}) {
        job.SetPageFrom(from);
        job.SetPageTo(to);
        EXPECT_EQ(Convert(job, input), kConverted);
    }
    EXPECT_THAT(JournalEntries("printer", "range "), ElementsAre("2 3", "4 4", "-1 3"));
    // The file is that of the last conversion: the range -1 to 3 gives the first four of the six
    // pages.
    EXPECT_THAT(PdfPageTexts(OutputPath()), ElementsAre("Test page 1", "Test page 2", "Test page 3", "Test page 4"));
}

TEST(PrintOut, ThePrintersFailureIsReported) {
    // The printer's end code is not always the reported result: -20 becomes -19 and the unexpected
    // 7 becomes -1, while -49 and -50 stay as they are and throw codes of their own.
    const struct {
        int endCode, printerResult;
        prnResult thrown;
    } cases[] = {{-20, -19, prnConversionFailed},
                 {-49, -49, prnFontEmbeddingFailed},
                 {-50, -50, prnInvalidColorProfile},
                 {7, -1, prnConversionFailed}};
    CPrintJob job{Product()};
    for (const auto& [endCode, printerResult, thrown] : cases) {
        EXPECT_EQ(Convert(job, WriteDocument(L"in.png", "end-code " + std::to_string(endCode))),
                  (Outcome{thrown, prnConversionPrintError}));
        EXPECT_EQ(job.GetPrinterResult(), printerResult);
    }
}

TEST(PrintOut, AListenerThatThrowsLetsTheJobGoOn) {
    EventLog log;
    // Throws at every event, and each time the job has to go on as if told to continue. The return
    // type is spelled out because a body that just throws would be deduced as void.
    log.respond = [](const std::string&, CPrintJobInfo*) -> prnMonitorResponse { throw std::runtime_error{"client"}; };
    CPrintJob job{Product()};
    job.SetEventListener(&log);
    EXPECT_EQ(Convert(job, WriteDocument(L"in.png")), kConverted);
    EXPECT_EQ(job.GetPrinterResult(), prnPrinterSuccess);
}

// Converts on the thread that the arguments name, with a job that its listener deletes at the event that they name.
// Exits with the code that PrintOut threw, once another job has converted after it.
TEST_ROLE(ConvertWithDeletingListener) {
    if (arguments[1] == L"pool") CConverterManager::GetConverterManager().Initialize();
    // There is no delete here, as the listener deletes the job while PrintOut is still running;
    // the pointer must not be used after PrintOutDeleted.
    auto* const job = new Guarded<CPrintJob>{Product()};
    job->SetPrintInSeparateThread(arguments[1] != L"caller");
    const prnResult thrown = PrintOutDeleted(job, Utf8(arguments[0]), WriteDocument(L"in.png"));
    CPrintJob after{Product()};
    const bool lives = Convert(after, WriteDocument(L"after.png")) == kConverted;
    CConverterManager::GetConverterManager().Terminate();
    // Passes the thrown code on as a positive exit code; 1 reports that the later job did not
    // convert.
    return lives ? -thrown : 1;
}

TEST(PrintOut, OfAJobThatItsListenerDeletesEndsWithInvalidParametersAndNoMoreUseOfIt) {
    for (const wchar_t* thread : {L"caller", L"runner", L"pool"}) {
        for (const wchar_t* event : {L"init", L"end"}) {
            SCOPED_TRACE(Utf8(std::wstring{thread} + L" at " + event));
            // Each combination gets its own process, so a use of the deleted job ends that process
            // with another exit code and not the whole test run.
            EXPECT_EQ(RoleProcess(L"ConvertWithDeletingListener", {event, thread}).Wait(), -prnInvalidParameter);
        }
    }
    EXPECT_EQ(CountProcesses(kHelper), 0);
}

TEST(PrintOut, ThePageTimeOutStartsAfreshWithEveryPage) {
    std::string script = "pages 8";
    // Eight pages of 700 ms take 5600 ms, more than the limit of 4500 ms, though no single page
    // comes near it. A clock that ran on across pages would expire during the seventh, between
    // 4200 and 4900 ms.
    for (int page = 1; page <= 8; ++page) script += "\ndelay page-" + std::to_string(page) + " 700";
    CPrintJob job{Product()};
    job.SetPageConversionTimeout(4500);
    EXPECT_EQ(Convert(job, WriteDocument(L"in.png", script)), kConverted);
}

TEST(PrintOut, TheCallersQuitMessageSurvives) {
    CPrintJob job{Product()};
    // Posted before the conversion, so it is already pending when PrintOut waits. A wait that
    // pumps messages and swallowed it would keep the caller's own message loop from ending.
    PostQuitMessage(7);
    EXPECT_EQ(Convert(job, WriteDocument(L"in.png")), kConverted);
    MSG message{};
    EXPECT_TRUE(PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(message.wParam, 7u);
}

TEST(ImageRoute, TheHelperGetsItsCommandLine) {
    CImagePrintJob job{Product()};
    const std::wstring input = WriteDocument(L"scan.any");
    EXPECT_EQ(Convert(job, input), kConverted);
    job.Set_TiffToPng(1);
    // Copied after the switch was set, so the second command line also proves that a copy carries
    // the image job's own settings.
    CImagePrintJob copy{job};
    EXPECT_EQ(Convert(copy, input), kConverted);

    // The /h value changes from run to run, so the fixed part before it is compared literally and
    // the rest by a pattern. The pattern ends with $, so nothing may follow the /p switch.
    const auto commandLine = [&](const std::string& tiffSwitch) {
        return testing::AllOf(testing::StartsWith(Utf8(L'"' + kProgramFolder + kHelper + L"\" /i \"" + input +
                                                       L"\" /o \"" + OutputPath() + L"\" /h \"")),
                              testing::ContainsRegex("/h \"\\d\\d+\" " + tiffSwitch + "/p \"Ornivex SDK 7\"$"));
    };
    EXPECT_THAT(JournalEntries("ZAVPRNIM.EXE", "command-line "),
                ElementsAre(commandLine(""), commandLine("/t \"\x01\" ")));
}

TEST(ImageRoute, WithoutAProgramFolderTheHelperIsMissingAndAnotherJobsIsLeftAlone) {
    const HANDLE go = CreateEventW(nullptr, TRUE, FALSE, L"go");
    CPrintJob job{Product()}, other{Product()};
    auto otherOutcome =
        std::async(std::launch::async, [&] { return Convert(other, WriteDocument(L"other.png", "await open go")); });
    // The other job's helper must be running before the registry values go, or that job would not
    // find its helper either.
    EXPECT_TRUE(WaitForJournal("ZAVPRNIM.EXE", "folder"));

    for (const wchar_t* value : {L"ProgramPath", L"ProgramPath32", L"ProgramPath64"})
        RegDeleteKeyValueW(HKEY_LOCAL_MACHINE, kProductKey.c_str(), value);
    // The helper lies in what is now the current folder, so -36 shows that it is not looked for
    // there.
    SetCurrentDirectoryW(kProgramFolder.c_str());
    EXPECT_EQ(Convert(job, WriteDocument(L"in.png")), FailedWith(-36));

    SetEvent(go);
    // The other job's helper has the same process name and was waiting all along; it has to
    // survive the failure of this job and finish its own.
    EXPECT_EQ(otherOutcome.get(), kConverted);
}

TEST(ImageRoute, ARealImageBecomesAPdfAndJunkDoesNot) {
    CPrintJob job{Product()};
    // A file that is no image gives the same result as the "unreadable" script above.
    EXPECT_EQ(Convert(job, WriteTestFile(L"junk.png", "not an image")), FailedWith(-37));
    EXPECT_EQ(Convert(job, SOURCE_FOLDER L"/examples/sample.png"), kConverted);
    EXPECT_TRUE(IsValidPdf(OutputPath()));
    // A valid PDF could still be empty, so mutool has to list the embedded image with its size.
    EXPECT_THAT(standin::RunTool({"mutool", "info", "-I", standin::LinuxPath(OutputPath())}).output,
                testing::HasSubstr("600x400"));
}

}  // namespace
}  // namespace zav::ornivex::printer::test
