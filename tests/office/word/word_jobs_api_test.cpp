#include "support/jobs.h"

namespace zav::ornivex::printer::test {
namespace {

template <class Option>
const Option& RecordOf(CPrintJob& job) {
    EXPECT_EQ(job.GetCustomInfoSize(), sizeof(Option));
    return *static_cast<const Option*>(job.GetCustomInfo());
}

template <class Job, class Option>
void ExpectPageSetupIsChecked() {
    Job job{Product()};
    job.Set_PaperSize(prnMsoPaperA5);
    job.Set_MarginTop(0);
    const std::function<void()> refused[] = {
        [&] { job.Set_PaperSize(prnMsoPaperSize{42}); },
        [&] { job.Set_PaperSize(prnMsoPaperUnchanged); },
        [&] { job.Set_PaperOrientation(prnPaperOrientation{2}); },
        [&] { job.Set_PaperOrientation(prnOrientationUnchanged); },
        [&] { job.Set_MarginTop(-0.01); },
        [&] { job.Set_PageHeight(-2); },
    };
    for (const auto& call : refused) EXPECT_EQ(ThrownCode(call), prnInvalidParameter);
    EXPECT_EQ(RecordOf<Option>(job).PaperSize, prnMsoPaperA5);
    EXPECT_EQ(RecordOf<Option>(job).MarginTop, 0);

    job.Set_PageHeight(11);
    job.Set_DocumentPassword(std::wstring(100, L'p').c_str());
    Job copy{job};
    EXPECT_EQ(RecordOf<Option>(copy).PaperSize, prnMsoPaperCustom);
    EXPECT_EQ(RecordOf<Option>(copy).DocumentPassword, std::wstring(63, L'p'));
}

TEST(WordJobs, CheckTheirOptions) {
    ExpectPageSetupIsChecked<CWordPrintJob, _t_WordOption>();
    ExpectPageSetupIsChecked<CWordPrintJobEx, _t_WordOptionEx>();
    EXPECT_EQ(ThrownCode([] { CWordPrintJob{Product()}.Set_AddInTimeout(-1); }), prnInvalidParameter);
    EXPECT_EQ(ThrownCode([] { CWordPrintJobEx{Product()}.Set_WordTimeout(-1); }), prnInvalidParameter);
}

TEST(WordJobs, BookmarksNeedHyperlinks) {
    CWordPrintJob job{Product()};
    const auto flags = [&] { return std::pair{job.Get_ConvertHyperlinks(), job.Get_ConvertBookmarks()}; };
    job.Set_ConvertBookmarks(5);
    EXPECT_EQ(flags(), std::pair(1, 1));
    job.Set_ConvertBookmarks(0);
    EXPECT_EQ(flags(), std::pair(1, 0));
    job.Set_ConvertBookmarks(1);
    job.Set_ConvertHyperlinks(0);
    EXPECT_EQ(flags(), std::pair(0, 0));
}

TEST(WordJobs, OnlyWordBefore2010NeedsTheUsersSession) {
    const std::wstring office = L"Software\\Microsoft\\Office";
    RegDeleteTreeW(HKEY_LOCAL_MACHINE, office.c_str());
    for (const auto& [version, interactive] : {std::pair{L"12.0", 1}, {L"14.0", 0}}) {
        SetRegistryText(HKEY_LOCAL_MACHINE, office + L'\\' + version + L"\\Word\\InstallRoot", L"Path", L"C:\\");
        EXPECT_EQ(CWordPrintJob{Product()}.Get_InteractiveUserSession(), interactive);
    }
}

}  // namespace
}  // namespace zav::ornivex::printer::test
