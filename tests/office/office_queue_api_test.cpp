/*
 * Checks that conversions through PowerPoint and through Outlook take turns, each application
 * having a named mutex as its queue. A table row ties a host to its mutex name, its opening call
 * and a maker of jobs, and the tests draw on these rows. In the fixture another process holds the
 * queue, its host stalled in the opening call until an event is set; the remaining tests mostly
 * hold or occupy the mutex name themselves. Outcomes are judged by result codes, by the calls in
 * the host's journal and by the text of the PDFs.
 */
#include <chrono>
#include <functional>
#include <future>
#include <thread>

#include "support/handles.h"
#include "support/office.h"
#include "support/pdf.h"
#include "support/role_process.h"

namespace zav::ornivex::printer::test {
namespace {

using namespace testing;

struct Queue {
    const OfficeApplication& host;
    const wchar_t* mutexName;
    std::string openCall;
    // waitMs limits the wait for the queue. With 0 the wait has no limit of its own, and the job's
    // general time-outs end it.
    std::unique_ptr<CPrintJob> (*newJob)(long waitMs);
};

// Returns the base type, so that makers for different job classes fit the one pointer type in
// Queue.
template <class Job>
std::unique_ptr<CPrintJob> NewJob(long waitMs) {
    auto job = std::make_unique<Job>(Product());
    job->Set_QueueWaitTimeout(waitMs);
    return job;
}

// Tests below pick rows by number, PowerPoint as 0 and Outlook as 1, so the order matters.
const Queue kQueues[] = {
    {kPowerPointHost, L"NydhLFM9YhxXrrngSsuabn", "Presentations.Open", NewJob<CPowerPointPrintJob>},
    {kOutlookHost, L"OnvxZUZ7OutlookMutexObject", "NameSpace.OpenSharedItem", NewJob<COutlookPrintJob>},
};

// The conversion code becomes the exit code of the process, which is why a Wait() of 0 in the
// tests means success. The PDF is written beside the input, under its full name plus .pdf.
TEST_ROLE(QueuedClient) {
    CPrintJob job{Product()};
    return Convert(job, arguments[0], arguments[0] + L".pdf").conversion;
}

/// Another process is at the head of the queue, and its host is held in the open call until LetHostGoOn.
class OfficeQueue : public TestWithParam<Queue> {
protected:
    // The other process starts on its own schedule. Until its opening call is in the journal it
    // may not own the queue yet, and a job of the test could get in first.
    void SetUp() override { ASSERT_TRUE(WaitForJournal(m_host.image, GetParam().openCall)); }
    void LetHostGoOn() const { SetEvent(m_goOn); }

    // The order of these members matters, as they are initialized from top to bottom: the event
    // must exist and the document must be written before m_holder starts the process that uses
    // both.
    const OfficeApplication& m_host = GetParam().host;
    // Manual reset and not set at first: once signalled it stays so, and the host passes even if
    // it begins to wait later.
    const HANDLE m_goOn = CreateEventW(nullptr, TRUE, FALSE, L"go-on");
    const std::wstring m_first =
        WriteDocument(L"first" + m_host.extension, "text First\nawait " + GetParam().openCall + " go-on");
    const RoleProcess m_holder{L"QueuedClient", {m_first}};
};

INSTANTIATE_TEST_SUITE_P(Applications, OfficeQueue, ValuesIn(kQueues),
                         [](const auto& row) { return row.param.host.name; });

TEST_P(OfficeQueue, LetsOneProcessInAtATime) {
    const std::wstring second = WriteDocument(L"second" + m_host.extension, "text Second");
    const RoleProcess patient{L"QueuedClient", {second}};
    // Gives up after 1000 ms with -81, while the patient client stays in the queue.
    EXPECT_EQ(Convert(*GetParam().newJob(1000), m_host.Document()), FailedWith(-81));
    // The single opening call belongs to the first client; neither of the two waiting jobs has
    // reached a host.
    EXPECT_THAT(m_host.Calls(GetParam().openCall), SizeIs(1));

    LetHostGoOn();
    EXPECT_EQ(m_holder.Wait(), 0);
    EXPECT_EQ(patient.Wait(), 0);
    EXPECT_THAT(PdfPageTexts(m_first + L".pdf"), ElementsAre("First page 1"));
    EXPECT_THAT(PdfPageTexts(second + L".pdf"), ElementsAre("Second page 1"));
    m_host.ExpectNothingLeftBehind();
}

TEST_P(OfficeQueue, PassesOnWhenItsHolderIsKilled) {
    // Held, so that the mutex is abandoned rather than destroyed.
    const HANDLE mutex = OpenMutexW(SYNCHRONIZE | READ_CONTROL, FALSE, GetParam().mutexName);
    ASSERT_TRUE(mutex);
    EXPECT_EQ(DescribeSecurity(mutex), UserOnlySecurityText());
    m_holder.Kill();
    LetHostGoOn();
    // The 30 s are ample for taking over the abandoned mutex; the job must then convert normally
    // instead of reporting the queue as broken.
    EXPECT_EQ(Convert(*GetParam().newJob(30'000), m_host.Document()), kConverted);
    EXPECT_THAT(PdfPageTexts(OutputPath()), ElementsAre("Test page 1"));
}

TEST(OfficeQueues, ThatAnotherAccountMadeAreRefused) {
    // Made by the system account: open to everyone, or to itself alone; or the name of an object of another kind.
    const std::function<HANDLE(const wchar_t*)> squatters[] = {
        [](const wchar_t* name) { return CreateHeldMutex(name, L"O:SYD:P(A;;GA;;;SY)(A;;GA;;;WD)"); },
        [](const wchar_t* name) { return CreateHeldMutex(name, L"O:SYD:P(A;;GA;;;SY)"); },
        [](const wchar_t* name) { return CreateEventW(nullptr, TRUE, TRUE, name); },
    };
    for (const Queue& queue : kQueues) {
        for (const auto& squat : squatters) {
            // Closed again at the end of the turn, which frees the name for the next squatter,
            // possibly an object of another kind.
            const HANDLE squatter = squat(queue.mutexName);
            ASSERT_TRUE(squatter);
            // Without this, opening calls from an earlier conversion would spoil the check that
            // none was made.
            ClearJournal(queue.host.image);
            EXPECT_EQ(Convert(*queue.newJob(0), queue.host.Document()), FailedWith(-82)) << queue.host.name;
            EXPECT_THAT(queue.host.Calls(queue.openCall), IsEmpty());
            CloseHandle(squatter);
        }
    }
}

// The holder of a queue may have stopped (suspended, in a debugger): the waiting job's own time-outs end its wait, with
// their code, and no host is started or ended.
constexpr long kQueuedTimeoutMs = 2000;

TEST(OfficeQueues, HoldAJobNoLongerThanItsTimeOuts) {
    constexpr auto kGrace = std::chrono::milliseconds{5000};
    // Sets one of the two limits to 2000 ms. For the file time-out the initialization limit is
    // switched off as well, as it could otherwise end the wait first and give its own code.
    const auto withTimeout = [](std::unique_ptr<CPrintJob> job, bool fileTimeout) {
        if (fileTimeout) job->SetInitializationTimeout(0);
        std::invoke(fileTimeout ? &CPrintJob::SetFileConversionTimeout : &CPrintJob::SetInitializationTimeout, *job,
                    kQueuedTimeoutMs);
        return job;
    };
    // The expected code shows which limit ended the wait: -17 for initialization and -19 for the
    // file time-out. The Ex job gives -19 in both cases.
    const struct {
        const Queue& queue;
        std::unique_ptr<CPrintJob> job;
        int result;
    } cases[] = {
        // The export job's queue wait of -1 counts as no limit.
        {kQueues[0], withTimeout(std::make_unique<CPowerPointPrintJobEx>(Product()), false), -19},
        {kQueues[0], withTimeout(std::make_unique<CPowerPointPrintJobEx>(Product()), true), -19},
        {kQueues[0], withTimeout(NewJob<CPowerPointPrintJob>(0), false), -17},
        {kQueues[0], withTimeout(NewJob<CPowerPointPrintJob>(0), true), -19},
        {kQueues[1], withTimeout(NewJob<COutlookPrintJob>(0), false), -17},
    };
    for (const auto& [queue, job, result] : cases) {
        SCOPED_TRACE(queue.host.name + ", " + std::to_string(result));
        // Held by this thread, while the job converts on one of its own.
        const HANDLE holder = CreateHeldMutex(queue.mutexName, UserOnlySecurityText());
        ClearJournal(queue.host.image);
        std::future<Outcome> outcome =
            std::async(std::launch::async, [&] { return Convert(*job, queue.host.Document()); });
        // Allows 2000 + 5000 = 7000 ms. The check does not abort the test, so the mutex is
        // released below even when the job is late.
        EXPECT_EQ(outcome.wait_for(std::chrono::milliseconds{kQueuedTimeoutMs} + kGrace), std::future_status::ready);
        // Must come before get(): a job that still waits can then enter and finish, where get()
        // would otherwise block with the queue held by this very thread.
        ReleaseMutex(holder);
        EXPECT_EQ(outcome.get(), FailedWith(result));
        EXPECT_THAT(queue.host.Calls(), IsEmpty());
        EXPECT_EQ(CountProcesses(Wide(queue.host.image)), 0);
        CloseHandle(holder);
    }
}

TEST(PowerPointQueue, AlsoHoldsExportsAndCanBeSwitchedOff) {
    ASSERT_TRUE(CreateHeldMutex(kQueues[0].mutexName, UserOnlySecurityText()));
    CPowerPointPrintJob job{Product()};
    job.Set_QueueWaitTimeout(1);
    job.Set_EnableConversionRequestQueueing(0);
    EXPECT_EQ(kPowerPointHost.Print(job), kConverted);

    // On another thread, as the mutex lets its owner in.
    std::thread{[] {
        CPowerPointPrintJobEx exportJob{Product()};
        // One millisecond is enough to fail with -81 while the main thread owns the mutex; with
        // queueing switched off, the same job then exports at once.
        exportJob.Set_QueueWaitTimeout(1);
        EXPECT_EQ(kPowerPointHost.Export(exportJob), -81);
        exportJob.Set_EnableConversionRequestQueueing(0);
        EXPECT_EQ(kPowerPointHost.Export(exportJob), 0);
    }}.join();
}

TEST(PowerPointQueue, IsNotLeftWhilePowerPointIsExiting) {
    CPrintJob job{Product()};
    EXPECT_EQ(kPowerPointHost.Print(job, "delay end 500"), kConverted);
    // The host takes another 500 ms to end. Finding its last entry right after Print returns shows
    // that the job waited for the exit and did not let the next one meet a dying process.
    EXPECT_THAT(ReadJournal(kPowerPointHost.image), Contains("end"));
}

}  // namespace
}  // namespace zav::ornivex::printer::test
