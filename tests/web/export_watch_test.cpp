// The routes whose host writes the PDF itself, and so never sees the initialization end.
#include <future>

#include "core/unique_handle.h"
#include "support/jobs.h"

namespace zav::ornivex::printer::test {
namespace {

constexpr DWORD kInitializationTimeout = 300;

/// An export that outlasts its initialization time-out many times over, until the test lets it go on.
template <class Job>
void ExpectOnlyTheFileTimeoutToBoundTheExport(const wchar_t* document) {
    const UniqueHandle goOn{CreateEventW(nullptr, TRUE, FALSE, L"export-go-on")};
    for (const DWORD fileTimeout : {0, 60'000}) {
        SCOPED_TRACE(fileTimeout);
        Job job{Product()};
        job.SetInitializationTimeout(kInitializationTimeout);
        job.SetFileConversionTimeout(fileTimeout);
        const std::wstring slow = WriteDocument(document, "await open export-go-on");
        std::future<Outcome> converted = std::async(std::launch::async, [&] { return Convert(job, slow); });

        const auto longPast = std::chrono::milliseconds{10 * kInitializationTimeout};
        EXPECT_EQ(converted.wait_for(longPast), std::future_status::timeout) << "cut short";
        SetEvent(goOn.Get());
        EXPECT_EQ(converted.get(), kConverted);
        ResetEvent(goOn.Get());
    }

    Job job{Product()};
    job.SetInitializationTimeout(kInitializationTimeout);
    job.SetFileConversionTimeout(1000);
    EXPECT_EQ(Convert(job, WriteDocument(document, "hang open")), FailedWith(-19));
}

TEST(Html, IsBoundedByTheFileTimeoutOnly) { ExpectOnlyTheFileTimeoutToBoundTheExport<CHTMLPrintJob>(L"slow.htm"); }

TEST(OfficeSuite, IsBoundedByTheFileTimeoutOnly) {
    ExpectOnlyTheFileTimeoutToBoundTheExport<COpenOfficePrintJob>(L"slow.odt");
}

}  // namespace
}  // namespace zav::ornivex::printer::test
