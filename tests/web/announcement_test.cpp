// The routes that make the PDF without printing, as a window that watches all jobs sees them.
#include "monitor/dispatcher_thread.h"
#include "monitor/exchange_file.h"
#include "monitor/print_events.h"
#include "support/jobs.h"

namespace zav::ornivex::printer::test {
namespace {

using namespace testing;

/// Lists itself in each job's record, and notes the events in the journal "watcher".
class Watcher : public IDispatchEventListener {
public:
    explicit Watcher(std::optional<PrintEvent> refused = {}) : m_refused{refused} { m_thread.StartServing(); }

private:
    LRESULT OnEvent(HWND window, UINT message, WPARAM job, LPARAM value) override {
        const std::optional<PrintEvent> event = PrintEventOf(message);
        if (event == PrintEvent::kInit) {
            const auto record = std::make_unique<_t_BCastOption>();
            ReadJobRecord(static_cast<DWORD>(job), *record);
            record->watcherWindows[0] = window;
            WriteJobRecord(static_cast<DWORD>(job), *record);
            standin::Record("watcher", "init " + Utf8(record->outputFileName));
        }
        if (event == PrintEvent::kStart) standin::Record("watcher", "start");
        if (event == PrintEvent::kEnd) standin::Record("watcher", "end " + std::to_string(value));
        return event == m_refused ? kAnswerCancel : kAnswerContinue;
    }

    std::optional<PrintEvent> m_refused;
    CDispatcherThread m_thread{this, Product()->communicationName};
};

template <class Job>
void ExpectAnnouncements() {
    const std::string init = "init " + Utf8(OutputPath());
    EventLog listener;
    Job job{Product()};
    job.SetEventListener(&listener);
    {
        const Watcher refusing{PrintEvent::kStart};
        WriteTestFile(L"out.pdf", "earlier");
        EXPECT_EQ(Convert(job, WriteDocument(L"sound.htm")), FailedWith(-5));
        EXPECT_THAT(ReadJournal("watcher"), ElementsAre(init, "start", "end -3", "end -1"));
        EXPECT_EQ(ReadWholeFile(OutputPath()), "earlier");
        EXPECT_THAT(ListFolder(WorkingFolder()), IsEmpty());
    }
    ClearJournal("watcher");
    const Watcher watching;
    EXPECT_EQ(Convert(job, WriteDocument(L"sound.htm")), kConverted);
    EXPECT_EQ(Convert(job, WriteDocument(L"damaged.htm", "unreadable")), FailedWith(-4));
    EXPECT_THAT(ReadJournal("watcher"), ElementsAre(init, "start", "end 0", init, "start", "end -1"));
    EXPECT_THAT(listener.Events(), IsEmpty());
}

TEST(Html, IsAnnouncedToWatchersButNotToItsOwnListener) { ExpectAnnouncements<CHTMLPrintJob>(); }

TEST(OfficeSuite, IsAnnouncedToWatchersButNotToItsOwnListener) { ExpectAnnouncements<COpenOfficePrintJob>(); }

}  // namespace
}  // namespace zav::ornivex::printer::test
