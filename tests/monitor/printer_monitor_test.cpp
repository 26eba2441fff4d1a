// A printer monitor's trust in the senders of print events over its pipe, which needs another account than Wine gives.
#include "printer/exchange_file.h"
#include "printer/receivers.h"
#include "support/jobs.h"
#include "system/accounts.h"
#include "system/user_only_objects.h"

namespace zav::ornivex::printer::test {
namespace {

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
        standin::Block record = standin::Block::Zeroed(kSize);
        record.Set(kRecordSize, kSize);
        record.Set(kProcessId, GetCurrentProcessId());
        ASSERT_TRUE(file.Write(record));

        EXPECT_EQ(standin::SendOverPipe(standin::kPrintInit, file.Number(), 0), 0);
        const std::optional<standin::Block> written = file.Read();
        ASSERT_TRUE(written);
        EXPECT_EQ(written->Get(kDigitalIdPassword), sender.trusted ? L"secret" : L"");
        EXPECT_EQ(written->Get(kBanner), sender.trusted ? L"Draft" : L"");
    }
    monitor.End();
}

}  // namespace
}  // namespace zav::ornivex::printer::test
