#include <list>

#include "printer/exchange_file.h"

#include "printer/printer_side.h"
#include "printer/receivers.h"
#include "support/jobs.h"
#include "support/pdf.h"
#include "support/role_process.h"

namespace zav::ornivex::printer::test {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

const std::vector<std::string> kWholeJob{"init", "update", "start", "page 1", "page 2", "end 0"};

// Prints as a program that knows nothing of the library, and exits with the job's end code.
TEST_ROLE(ForeignProgram) {
    const standin::Script script = *standin::Script::FromDocument(arguments[0]);
    return standin::Print({kPdfPrinter, L"letter", standin::ScriptPages(script), script});
}

int PrintForeignJob(const std::string& script) {
    ClearJournal("printer");
    return RoleProcess{L"ForeignProgram", {WriteDocument(L"letter", "pages 2\nupdate\n" + script)}}.Wait();
}

// A running monitor that sends the jobs it may change to `output`.
struct Watcher {
    Watcher() {
        log.respond = [this](const std::string&, CPrintJobInfo* info) {
            if (info) info->SetOutputFileName(output.c_str());
            return prnMonitorContinue;
        };
        monitor.SetEventListener(&log);
        monitor.Begin();
    }

    std::wstring output = TestPath(L"redirected.pdf");
    EventLog log;
    CPrinterMonitor monitor{Product()};
};

TEST_ROLE(Watching) {
    Watcher watcher;
    standin::Record("watcher", "ready");
    WaitUntil([&] { return watcher.log.Events().size() == kWholeJob.size(); });
    watcher.monitor.End();
    return watcher.log.Events() == kWholeJob ? 0 : 1;
}

TEST(PrinterMonitor, InTwoProcessesBothSeeTheJobOfAThird) {
    const RoleProcess other{L"Watching"};
    ASSERT_TRUE(WaitForJournal("watcher", "ready"));
    const Watcher watcher;

    EXPECT_EQ(PrintForeignJob(""), 0);
    EXPECT_THAT(watcher.log.Events(), ElementsAreArray(kWholeJob));
    EXPECT_EQ(other.Wait(), 0);
}

TEST(PrinterMonitor, ChangesAForeignJobByWindowAndOverThePipe) {
    for (const char* script : {"", "other-desktop\nother-account"}) {
        SCOPED_TRACE(script);
        Watcher watcher;
        watcher.monitor.SetBannerMessage(L"Draft");
        watcher.monitor.SetSignatureDigitalIDPassword(std::wstring(40, L'p').c_str());

        EXPECT_EQ(PrintForeignJob(script), 0);
        EXPECT_THAT(watcher.log.Events(), ElementsAreArray(kWholeJob));
        EXPECT_THAT(PdfPageTexts(watcher.output), ElementsAre("Test page 1", "Test page 2"));
        EXPECT_THAT(JournalEntries("printer", "banner "), ElementsAre("Draft"));
        EXPECT_THAT(JournalEntries("printer", "digital-id-password "), ElementsAre(std::string(32, 'p')));
        DeleteFileW(watcher.output.c_str());
    }
}

TEST(PrinterMonitor, TakesNoRecordOfTheMachinesFolderThatAnotherAccountMayReadOrChange) {
    using namespace standin::job_record;
    const struct {
        const char* file;
        void (*share)(const std::wstring& path);
        bool taken;
    } cases[] = {
        {"as a printer side makes it", [](const std::wstring&) {}, true},
        {"planted, for anyone to change", LetEveryoneChange, false},
        {"for anyone to read", LetEveryoneRead, false},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.file);
        Watcher watcher;
        watcher.monitor.SetBannerMessage(L"Draft");
        watcher.monitor.SetSignatureDigitalIDPassword(L"secret");
        // In the machine's folder, for a job of a process that runs as the user.
        const standin::ExchangeFile file{true};
        standin::Block record = standin::Block::Zeroed(kSize);
        record.Set(kRecordSize, kSize);
        record.Set(kProcessId, GetCurrentProcessId());
        ASSERT_TRUE(file.Write(record));
        row.share(file.Path());

        EXPECT_EQ(standin::SendToWindow(standin::ReceiverWindows().at(0), standin::kPrintInit, file.Number(), 0), 0);
        const std::optional<standin::Block> written = file.Read();
        ASSERT_TRUE(written);
        EXPECT_EQ(watcher.log.Events(), row.taken ? std::vector<std::string>{"init"} : std::vector<std::string>{});
        EXPECT_EQ(written->Get(kOutput), row.taken ? watcher.output : L"");
        EXPECT_EQ(written->Get(kDigitalIdPassword), row.taken ? L"secret" : L"");
        EXPECT_EQ(written->Get(kBanner), row.taken ? L"Draft" : L"");
    }
}

TEST(PrinterMonitor, FollowsTheJobThatGoesOnAndNotALeftoverOfItsNumber) {
    using namespace standin::job_record;
    SetRegistryText(HKEY_LOCAL_MACHINE, L"SYSTEM\\CurrentControlSet\\Control\\Session Manager\\Environment", L"TEMP",
                    TestPath(L"machine"));
    CreateDirectoryW(TestPath(L"machine").c_str(), nullptr);
    Watcher watcher;
    std::vector<std::wstring> documents;
    watcher.log.respond = [&](const std::string&, CPrintJobInfo* info) {
        if (!info) return prnMonitorContinue;
        documents.push_back(info->GetBCastOption()->documentName);
        info->SetOutputFileName(watcher.output.c_str());
        return prnMonitorContinue;
    };
    // A printer side under another account announces a job, while an ended one left its record in the user's folder.
    const standin::ExchangeFile live{true};
    const standin::ExchangeFile leftover = standin::ExchangeFile::OfJob(live.Number());
    standin::Block record = standin::Block::Zeroed(kSize);
    record.Set(kRecordSize, kSize);
    record.Set(kDocumentName, L"ended");
    record.Set(kProcessId, 0xFFFFFFF0);
    ASSERT_TRUE(leftover.Write(record));
    record.Set(kDocumentName, L"live");
    record.Set(kProcessId, GetCurrentProcessId());
    ASSERT_TRUE(live.Write(record));

    const UINT job = live.Number();
    EXPECT_EQ(standin::SendToWindow(standin::ReceiverWindows().at(0), standin::kPrintInit, job, 0), 0);
    const std::optional<standin::Block> followed = live.Read();
    ASSERT_TRUE(followed);
    EXPECT_EQ(followed->Get(kOutput), watcher.output);
    const auto watcherWindow = static_cast<HWND>(ULongToHandle(followed->Get(standin::NumberField{kWatchersOffset})));
    EXPECT_EQ(standin::SendToWindow(watcherWindow, standin::kPrintUpdate, job, 0), 0);
    EXPECT_EQ(standin::SendToWindow(watcherWindow, standin::kPrintStart, job, 0), 0);
    EXPECT_EQ(standin::SendToWindow(watcherWindow, standin::kPrintEnd, job, 0), 0);
    EXPECT_THAT(watcher.log.Events(), ElementsAre("init", "update", "start", "end 0"));
    EXPECT_THAT(documents, ElementsAre(L"live", L"live"));
    EXPECT_EQ(leftover.Read()->Get(standin::NumberField{kWatchersOffset}), 0u) << "the leftover is left alone";
    DeleteFileW(leftover.Path());
}

TEST(PrinterMonitor, SeesButDoesNotChangeAConversionsOwnJob) {
    Watcher watcher;
    watcher.monitor.SetBannerMessage(L"Draft");
    CImagePrintJob job{Product()};

    EXPECT_EQ(Convert(job, WriteDocument(L"in.png", "pages 2\nupdate")), kConverted);
    EXPECT_TRUE(WaitForJournal("printer", "output " + Utf8(OutputPath())));
    EXPECT_TRUE(WaitUntil([&] { return watcher.log.Events() == kWholeJob; }));
    EXPECT_FALSE(Exists(watcher.output));
    EXPECT_THAT(JournalEntries("printer", "banner "), IsEmpty());
}

TEST(PrinterMonitor, PassesItsListenersRefusalOn) {
    const struct {
        const char* event;
        prnMonitorResponse response;
        const char *script, *answer, *flags;
    } cases[] = {
        {"init", prnMonitorCancel, "", "answer PrintInit 48", "flags 2"},
        {"update", prnMonitorAbort, "other-desktop", "answer PrintUpdate 304", "flags 6"},
        {"page 2", prnMonitorAbort, "", "answer PageStart 304", "flags 0"},
    };
    for (const auto& row : cases) {
        Watcher watcher;
        watcher.log.respond = [&](const std::string& event, CPrintJobInfo*) {
            if (event != row.event) throw std::runtime_error{"This lets the job go on"};
            return row.response;
        };
        EXPECT_EQ(PrintForeignJob(row.script), -3);
        EXPECT_THAT(ReadJournal("printer"), testing::IsSupersetOf({row.answer, row.flags}));
        EXPECT_EQ(watcher.log.Events().back(), "end -2");
    }
}

TEST(PrinterMonitor, ReportsTheEndOfAJobWhoseProcessDiesAndOfNoOther) {
    const Watcher watcher;
    PrintForeignJob("");
    PrintForeignJob("crash after-start");

    std::vector<std::string> expected = kWholeJob;
    expected.insert(expected.end(), {"init", "update", "start", "end -1"});
    EXPECT_TRUE(WaitUntil([&] { return watcher.log.Events().size() >= expected.size(); }));
    EXPECT_THAT(watcher.log.Events(), ElementsAreArray(expected));
}

TEST(PrinterMonitor, MayBeEndedOrDeletedByItsListenerOnEitherThread) {
    const auto stopped = [] {
        return standin::ReceiverWindows().empty() && !standin::SendOverPipe(standin::kPrintStart, 1, 0);
    };
    for (const bool deleted : {false, true}) {
        for (const char* script : {"", "other-desktop"}) {
            SCOPED_TRACE(std::string{deleted ? "deleted" : "ended"} + " at " + (*script ? "the pipe" : "the window"));
            auto* monitor = new CPrinterMonitor{Product()};
            EventLog log;
            log.respond = [&](const std::string& event, CPrintJobInfo*) {
                if (event != "start") return prnMonitorContinue;
                deleted ? delete monitor : monitor->End();
                return prnMonitorContinue;
            };
            monitor->SetEventListener(&log);
            monitor->Begin();

            PrintForeignJob(script);
            EXPECT_THAT(log.Events(), ElementsAre("init", "update", "start"));
            EXPECT_TRUE(WaitUntil(stopped));
            if (deleted) continue;
            monitor->Begin();
            EXPECT_EQ(PrintForeignJob(script), -4);
            EXPECT_EQ(log.Events().size(), 6u);
            monitor->SetEventListener(nullptr);
            delete monitor;
        }
    }
}

TEST(PrinterMonitor, TheEleventhIsNotToldOfAJob) {
    const std::list<Watcher> watchers(11);
    EXPECT_EQ(PrintForeignJob(""), 0);
    std::vector<std::size_t> counts;
    for (const Watcher& watcher : watchers) counts.push_back(watcher.log.Events().size());
    EXPECT_EQ(std::ranges::count(counts, kWholeJob.size()), 10);
    EXPECT_EQ(std::ranges::count(counts, 0u), 1);
}

TEST(PrinterMonitor, DropsAPipeClientWithAnUnknownCode) {
    const Watcher watcher;
    EXPECT_EQ(standin::SendOverPipe({"Unknown", 0xE70006}, 1, 0), std::nullopt);
    EXPECT_EQ(standin::SendOverPipe(standin::kPrintInit, 0xABCD, 0), 0) << "a job without a record";
    EXPECT_EQ(standin::SendOverPipe(standin::kPageStart, 1, 3), 0);
    EXPECT_THAT(watcher.log.Events(), ElementsAre("page 3"));
}

TEST(PrinterMonitor, RunsOnceFromBeginToEndAndItsCopiesDoNot) {
    const auto running = [] { return standin::ReceiverWindows().size(); };
    Watcher watcher;
    watcher.monitor.SetBannerMessage(L"Draft");
    watcher.monitor.Begin();
    CPrinterMonitor copy{watcher.monitor};
    EXPECT_EQ(running(), 1u);
    EXPECT_STREQ(copy.GetBannerMessage(), L"Draft");

    watcher.monitor.End();
    EXPECT_EQ(running(), 0u);
    EXPECT_EQ(standin::SendOverPipe(standin::kPrintStart, 1, 0), std::nullopt);

    copy.Begin();
    EXPECT_EQ(standin::SendOverPipe(standin::kPrintStart, 1, 0), 0);
    EXPECT_THAT(watcher.log.Events(), ElementsAre("start"));
    copy = watcher.monitor;
    EXPECT_EQ(running(), 0u);
}

}  // namespace
}  // namespace zav::ornivex::printer::test
