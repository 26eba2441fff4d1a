// A printer monitor's trust in the senders of print events over its pipe, which needs another account than Wine gives.
#include "printer/exchange_file.h"
#include "printer/receivers.h"
#include "support/jobs.h"
#include "support/role_process.h"
#include "system/accounts.h"
#include "system/user_only_objects.h"

namespace zav::ornivex::printer::test {
namespace {

// The record of a job that this process prints.
standin::Block RecordOfThisProcess() {
    using namespace standin::job_record;
    standin::Block record = standin::Block::Zeroed(kSize);
    record.Set(kRecordSize, kSize);
    record.Set(kProcessId, GetCurrentProcessId());
    return record;
}

TEST(PrinterMonitor, GivesItsSecretsOverThePipeToTheUserAndToThePrinterSidesAccountsAlone) {
    using namespace standin::job_record;
    struct Sender {
        const char* account;
        PipeClientUserQuery user;
        bool trusted;
    } senders[] = {
        {"the user", [](HANDLE) { return CurrentUserSidText(); }, true},
        {"SYSTEM", [](HANDLE) { return std::wstring{L"S-1-5-18"}; }, true},
        {"LocalService", [](HANDLE) { return std::wstring{L"S-1-5-19"}; }, true},
        {"NetworkService", [](HANDLE) { return std::wstring{L"S-1-5-20"}; }, true},
        {"another user", [](HANDLE) { return std::wstring{L"S-1-5-21-1-2-3-1001"}; }, false},
        {"the administrators' group", [](HANDLE) { return std::wstring{L"S-1-5-32-544"}; }, false},
        {"nobody known", [](HANDLE) { return std::wstring{}; }, false},
    };
    CPrinterMonitor monitor{Product()};
    EventLog log;
    monitor.SetEventListener(&log);
    monitor.SetBannerMessage(L"Draft");
    monitor.SetSignatureDigitalIDPassword(L"secret");
    monitor.Begin();

    for (const Sender& sender : senders) {
        SCOPED_TRACE(sender.account);
        PipeClientUserFunction() = sender.user;
        // A printer side under another account writes into the machine's folder, for a job of the user's process.
        const standin::ExchangeFile file{true};
        ASSERT_TRUE(file.Write(RecordOfThisProcess()));

        EXPECT_EQ(standin::SendOverPipe(standin::kPrintInit, file.Number(), 0), 0);
        const std::optional<standin::Block> written = file.Read();
        ASSERT_TRUE(written);
        EXPECT_EQ(written->Get(kDigitalIdPassword), sender.trusted ? L"secret" : L"");
        EXPECT_EQ(written->Get(kBanner), sender.trusted ? L"Draft" : L"");
    }
    monitor.End();
}

// Sends the printer-event pipe a job's later events as though it printed the job. Exits with the number of replies.
TEST_ROLE(ForgePrinterEvents) {
    const auto job = static_cast<UINT>(std::stoul(arguments.at(0)));
    const std::pair<standin::PrintEvent, LPARAM> events[] = {{standin::kPrintInit, 0},
                                                             {standin::kPrintUpdate, 0},
                                                             {standin::kPrintStart, 0},
                                                             {standin::kPageStart, 9},
                                                             {standin::kPrintEnd, 0}};
    int replies = 0;
    for (const auto& [event, value] : events) replies += standin::SendOverPipe(event, job, value).has_value();
    return replies;
}

// The printer side, this process, runs under another account than the user's; the forger under `g_forgerAccount`.
std::wstring g_forgerAccount;
std::wstring SenderAccount(HANDLE pipe) {
    return PipeClient{pipe}.GetProcessId() == GetCurrentProcessId() ? L"S-1-5-21-1-2-3-1001" : g_forgerAccount;
}

TEST(PrinterMonitor, TakesAJobsLaterEventsOverThePipeOnlyFromItsPrinterSideOrATrustedSender) {
    using namespace standin::job_record;
    const struct {
        const char* forger;
        std::wstring account;
        int forgerReplies;
        int ownReplies;
        std::vector<std::string> events;
    } cases[] = {
        {"another user", L"S-1-5-21-1-2-3-1002", 0, 2, {"init", "page 1", "end 0"}},
        {"nobody known", L"", 0, 2, {"init", "page 1", "end 0"}},
        // Its end ends the job, of which the printer side may then tell no more.
        {"SYSTEM", L"S-1-5-18", 5, 0, {"init", "init", "update", "start", "page 9", "end 0"}},
    };
    PipeClientUserFunction() = SenderAccount;
    for (const auto& row : cases) {
        SCOPED_TRACE(row.forger);
        g_forgerAccount = row.account;
        CPrinterMonitor monitor{Product()};
        EventLog log;
        monitor.SetEventListener(&log);
        monitor.Begin();
        const standin::ExchangeFile file{true};
        ASSERT_TRUE(file.Write(RecordOfThisProcess()));

        EXPECT_EQ(standin::SendOverPipe(standin::kPrintInit, file.Number(), 0), 0);
        EXPECT_EQ(RoleProcess(L"ForgePrinterEvents", {std::to_wstring(file.Number())}).Wait(), row.forgerReplies);
        const int ownReplies = standin::SendOverPipe(standin::kPageStart, file.Number(), 1).has_value() +
                               standin::SendOverPipe(standin::kPrintEnd, file.Number(), 0).has_value();
        EXPECT_EQ(ownReplies, row.ownReplies);
        EXPECT_EQ(log.Events(), row.events);
        monitor.End();
    }
}

}  // namespace
}  // namespace zav::ornivex::printer::test
