#include <zavprnlib/print_job_info.h>

#include "support/record_bytes.h"
#include "support/testing.h"

namespace zav::ornivex::printer::test {
namespace {

using testing::StrEq;
using testing::ThrowsMessage;

const ZAVPRODUCTINFO kProduct{.printerName = L"Printer"};

CPrintJobInfo MakeInfo() {
    _t_BCastOption record{.size = sizeof record,
                          .processId = GetCurrentProcessId(),
                          .spoolerJobId = 12,
                          .bannerMessage = L"Wait",
                          .pageFrom = -1,
                          .pageTo = 5,
                          .outputFileName = L"a.pdf"};
    std::fill_n(record.digitalIdPassword, 32, L'p');
    record.settings.image.quality = 50;
    record.devMode.dmOrientation = DMORIENT_LANDSCAPE;
    record.devMode.dmPaperWidth = 2159;
    record.devMode.dmPaperLength = 2794;
    return {&kProduct, &record};
}

TEST(PrintJobInfo, DescribesTheJob) {
    const CPrintJobInfo info = MakeInfo();
    EXPECT_EQ(info.GetJobID(), 12u);
    EXPECT_STREQ(info.GetProcessName(), L"api_tests.exe");
    EXPECT_DOUBLE_EQ(info.GetPaperWidth(), 11);
    EXPECT_DOUBLE_EQ(info.GetPaperHeight(), 8.5);
}

TEST(PrintJobInfo, OnlyADifferentValueModifiesIt) {
    CPrintJobInfo info = MakeInfo();
    info.SetFlags(0);
    info.SetPageFrom(-1);
    info.SetPageTo(5);
    info.SetOutputFileName(L"a.pdf");
    info.SetOutputFileName(nullptr);
    info.SetBannerMessage(nullptr);
    info.SetDigitalIDPassword(std::wstring(40, L'p').c_str());
    info.GetPDFSetting()->Set_ImageQuality(50);
    EXPECT_EQ(info.IsModified(), 0);

    using Change = void (*)(CPrintJobInfo&);
    const std::tuple<Change, std::size_t, std::uint32_t> changes[] = {
        {[](CPrintJobInfo& job) { job.SetFlags(kJobCanceled); }, 4, 2},
        {[](CPrintJobInfo& job) { job.SetBannerMessage(L"Wait"); }, 4, 1},
        {[](CPrintJobInfo& job) { job.SetBannerMessage(L""); }, 24552, 0},
        {[](CPrintJobInfo& job) { job.SetDigitalIDPassword(L"q"); }, 25640, 'q'},
        {[](CPrintJobInfo& job) { job.SetPageFrom(2); }, 25710, 2},
        {[](CPrintJobInfo& job) { job.SetPageTo(3); }, 25714, 3},
        {[](CPrintJobInfo& job) { job.SetOutputFileName(L"b"); }, 26238, 'b'},
        {[](CPrintJobInfo& job) { job.GetPDFSetting()->Set_ImageQuality(60); }, 348, 60},
    };
    for (const auto& [change, offset, stored] : changes) {
        CPrintJobInfo changed = info;
        change(changed);
        EXPECT_EQ(changed.IsModified(), 1) << offset;
        EXPECT_EQ(ValueAt<std::uint32_t>(BytesOf(*changed.GetBCastOption()), offset), stored) << offset;
    }
    EXPECT_EQ(info.IsModified(), 0) << "copies share nothing";
}

TEST(PrintJobInfo, RefusesAnOutputNameThatItWouldHaveToCut) {
    CPrintJobInfo info = MakeInfo();
    const std::wstring fits = L"C:\\" + std::wstring(256, L'a'), longer = fits + L'b';
    EXPECT_EQ(ThrownCode([&] { info.SetOutputFileName(longer.c_str()); }), prnCannotCreateOutput);
    EXPECT_EQ(info.IsModified(), 0);
    info.SetOutputFileName(fits.c_str());
    EXPECT_EQ(info.GetOutputFileName(), fits);
}

TEST(PrintJobInfo, TheFlatFormCarriesEverythingAndNothingStale) {
    CPrintJobInfo info = MakeInfo();
    FlatPrintJobInfo plain{};
    auto reused = FilledWith<FlatPrintJobInfo>('x');
    info.Serialize(plain);
    info.Serialize(reused);
    EXPECT_TRUE(BytesOf(plain) == BytesOf(reused));

    info.SetPageFrom(2);
    info.GetPDFSetting()->Set_ImageQuality(60);
    FlatPrintJobInfo flat;
    info.Serialize(flat);
    EXPECT_STREQ(flat.productInfo.printerName, L"Printer");
    std::ranges::fill(flat.processName, L'n');
    std::ranges::fill(flat.setting.working.metaData.title, L't');

    CPrintJobInfo received{flat};
    EXPECT_EQ(received.GetPageFrom(), 2);
    EXPECT_EQ(received.GetProcessName(), std::wstring(259, L'n'));
    EXPECT_EQ(received.GetPDFSetting()->Get_MetaDataTitle(), std::wstring(1023, L't'));
    EXPECT_EQ(received.GetPDFSetting()->Get_ImageQuality(), 60);
    received.GetPDFSetting()->Reset();
    EXPECT_EQ(received.GetPDFSetting()->Get_ImageQuality(), 50);
    EXPECT_EQ(received.IsModified(), 1);

    info.DeSerialize(plain);
    EXPECT_EQ(info.IsModified(), 0);
    EXPECT_EQ(info.GetPDFSetting()->Get_ImageQuality(), 50);
}

TEST(PrintJobInfo, AWrongSizeThrowsAndChangesNothing) {
    FlatPrintJobInfo flat;
    const CPrintJobInfo empty{&kProduct, nullptr};
    EXPECT_THAT([&] { empty.Serialize(flat); },
                ThrowsMessage<std::runtime_error>(StrEq("Could not serialize BCastOption")));

    CPrintJobInfo info = MakeInfo();
    info.Serialize(flat);
    info.SetPageTo(9);
    --flat.record.size;
    EXPECT_THAT([&] { info.DeSerialize(flat); },
                ThrowsMessage<std::runtime_error>(StrEq("Could not de-serialize BCastOption")));
    --flat.size;
    EXPECT_THAT([&] { info.DeSerialize(flat); }, ThrowsMessage<std::runtime_error>(StrEq("Data corruption")));
    EXPECT_EQ(info.GetPageTo(), 9);
    EXPECT_EQ(info.IsModified(), 1);
}

}  // namespace
}  // namespace zav::ornivex::printer::test
