#include <zavprnlib/converter_manager.h>

#include <future>
#include <set>

#include "core/event.h"
#include "framework/pdf_converter.h"
#include "framework/watched_steps.h"
#include "support/jobs.h"
#include "support/pdf.h"
#include "system/shell.h"

namespace zav::ornivex::printer::test {
namespace {

class ScriptedConverter : public HostedConverter<> {
public:
    explicit ScriptedConverter(std::function<prnConversionResult()> body = {}) : m_body{std::move(body)} {}
    prnConversionResult Convert(CConversionInfo*) override { return m_body(); }

private:
    std::function<prnConversionResult()> m_body;
};

CConversionInfo Request(DWORD initializationTimeout = 0) {
    return {L"in", L"out", L"", initializationTimeout, 0, 0, Product(), -1, -1};
}

// None when the manager had no worker for it.
std::optional<prnConversionResult> OnThePool(std::function<prnConversionResult()> body) {
    ScriptedConverter converter{std::move(body)};
    CConversionInfo request = Request();
    prnConversionResult result = prnConversionSuccess;
    if (CConverterManager::GetConverterManager().Convert(&converter, &request, &result)) return result;
    EXPECT_EQ(result, prnConversionUnknownError);
    return std::nullopt;
}

TEST(ConverterManager, GrowsOnDemandAndReusesItsWorkers) {
    EXPECT_EQ(OnThePool([] { return prnConversionSuccess; }), std::nullopt);
    CConverterManager copy = CConverterManager::GetConverterManager();
    copy.Initialize();

    std::mutex lock;
    std::set<DWORD> workers;
    for (int round = 0; round < 3; ++round) {
        std::atomic<int> arrived = 0;
        const auto meet = [&] {
            EXPECT_EQ(CoInitializeEx(nullptr, COINIT_MULTITHREADED), RPC_E_CHANGED_MODE);
            ++arrived;
            EXPECT_TRUE(WaitUntil([&] { return arrived == 2; }));
            const std::scoped_lock guard{lock};
            workers.insert(GetCurrentThreadId());
            return prnConversionQueueTimeout;
        };
        auto other = std::async(std::launch::async, OnThePool, meet);
        EXPECT_EQ(OnThePool(meet), prnConversionQueueTimeout);
        EXPECT_EQ(other.get(), prnConversionQueueTimeout);
        EXPECT_EQ(OnThePool([]() -> prnConversionResult { throw std::runtime_error{""}; }), prnConversionUnknownError);
    }
    EXPECT_EQ(workers.size(), 2u);
    copy.Terminate();
}

TEST(ConverterManager, TerminateWaitsForAConversionInProgress) {
    CConverterManager& manager = CConverterManager::GetConverterManager();
    manager.Initialize();
    const Event started{Event::kManualReset};
    std::atomic<bool> finished = false;
    auto result = std::async(std::launch::async, OnThePool, [&] {
        started.Set();
        WaitUntil([&] { return !manager.Initialized(); });
        Sleep(200);
        finished = true;
        return prnConversionSuccess;
    });
    started.Wait(INFINITE);
    manager.Terminate();
    EXPECT_TRUE(finished);
    EXPECT_EQ(result.get(), prnConversionSuccess);
}

TEST(Converter, RemovesAFolderOnlyWhenItIsAJobsOwn) {
    ScriptedConverter converter;
    const std::wstring input = WriteTestFile(L"@ZAV@of the user\\in.doc", "text");
    SetFileAttributesW(input.c_str(), FILE_ATTRIBUTE_READONLY);
    std::wstring own, loose, missing = L"stale";
    EXPECT_FALSE(converter.MakeTempCopyOfInput(L"C:\\missing.doc", missing, true));
    EXPECT_EQ(missing, L"");
    EXPECT_THAT(ListFolder(WorkingFolder()), testing::IsEmpty());

    ASSERT_TRUE(converter.MakeTempCopyOfInput(input.c_str(), own, true));
    ASSERT_TRUE(converter.MakeTempCopyOfInputPlain(input.c_str(), loose, false));
    const std::wstring uid = converter.GetPrintMonitor()->GetJobUID().GetText();
    EXPECT_EQ(own, WorkingFolder() + uid + L'\\' + uid + L".doc");
    EXPECT_FALSE(GetFileAttributesW(own.c_str()) & FILE_ATTRIBUTE_READONLY);

    const std::wstring neighbour = WriteTestFile(L"@ZAV@of the user\\other.doc", "");
    EXPECT_TRUE(CPDFConverter::RemoveTempFile(input, true));
    EXPECT_TRUE(Exists(neighbour));
    EXPECT_TRUE(CPDFConverter::RemoveTempFile(loose, true));
    EXPECT_THAT(ListFolder(WorkingFolder()), testing::ElementsAre(uid));
    EXPECT_TRUE(CPDFConverter::RemoveTempFile(own, true));
    EXPECT_THAT(ListFolder(WorkingFolder()), testing::IsEmpty());
}

TEST(Converter, AnOptionRecordThatIsTooSmallCountsAsAbsent) {
    CConversionInfo request = Request();
    std::int64_t record = 1;
    request.SetCustomInfo(&record, 4);
    EXPECT_EQ(OptionsOf<std::int64_t>(request), nullptr);
    EXPECT_NE(OptionsOf<std::int32_t>(request), nullptr);
}

TEST(Converter, AfterAnExceptionAWatchThatIsOverOutweighsTheStep) {
    CConversionInfo patient = Request(), hasty = Request(1);
    CPrintMonitor monitor;
    monitor.Start(0, &patient);
    EXPECT_EQ(ResultAfterException(monitor, prnConversionCannotOpenInput), prnConversionCannotOpenInput);
    EXPECT_EQ(ResultAfterException(monitor, prnConversionError), prnConversionHostTerminatedDuringPrint);
    monitor.Stop();
    EXPECT_EQ(monitor.GetResult(), prnConversionCanceledDuringInit);

    // The watch thread is still cleaning up when the call that it broke off returns.
    monitor.Start(0, &hasty);
    WaitUntil([&] { return !monitor.IsWatching(); });
    EXPECT_EQ(ResultAfterException(monitor, prnConversionError), prnConversionInitTimeout);
}

TEST(GenericRouteErrors, TheShellsErrorBecomesTheResult) {
    static DWORD error;
    g_shellExecute = [](SHELLEXECUTEINFOW*) {
        SetLastError(error);
        return FALSE;
    };
    CPrintJob job{Product()};
    for (const auto& [shellError, result] :
         {std::pair{ERROR_NO_ASSOCIATION, -65}, {ERROR_ACCESS_DENIED, -37}, {ERROR_GEN_FAILURE, -1}}) {
        error = shellError;
        EXPECT_EQ(Convert(job, WriteDocument(L"a.unheard")), FailedWith(result));
        EXPECT_EQ(DefaultPrinter(), kOtherPrinter);
        ExpectNothingLeftBehind(L"docprint.exe");
    }
}

}  // namespace
}  // namespace zav::ornivex::printer::test
