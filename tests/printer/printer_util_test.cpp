#include <map>
#include <memory>
#include <optional>
#include <thread>

#include "printer/default_printer_scope.h"
#include "printer/installed_printer.h"
#include "printer/spooler.h"
#include "support/role_process.h"

namespace zav::ornivex::printer::test {
namespace {

std::wstring DefaultPrinter() {
    wchar_t name[MAX_PATH];
    DWORD size = MAX_PATH;
    CPrinterUtil::GetMyDefaultPrinter(name, &size);
    return name;
}

// A printer of the user's that is made like `model`.
void InstallPrinterLike(const wchar_t* model, const wchar_t* name) {
    const UniquePrinter printer{CPrinterUtil::OpenPrinterDriver(model)};
    const SpoolerReply<PRINTER_INFO_2W> info{
        [&](BYTE* buffer, DWORD size, DWORD* needed) { return GetPrinterW(printer.Get(), 2, buffer, size, needed); }};
    ASSERT_TRUE(info);
    info->pPrinterName = SpoolerText(name);
    info->pSecurityDescriptor = nullptr;
    const HANDLE added = AddPrinterW(nullptr, 2, reinterpret_cast<BYTE*>(info.Get()));
    ASSERT_TRUE(added);
    ClosePrinter(added);
}

// Answers as the spooler's queries do.
template <class Info>
BOOL Reply(const std::vector<Info>& items, BYTE* buffer, DWORD size, DWORD* needed) {
    *needed = static_cast<DWORD>(items.size() * sizeof(Info));
    if (size < *needed) return FALSE;
    std::ranges::copy(items, reinterpret_cast<Info*>(buffer));
    return TRUE;
}

TEST(PrinterUtil, OpeningTellsWhyItFails) {
    constexpr prnPrinterAccessRights kUntouched{-1};
    const std::tuple<const wchar_t*, prnPrinterAccessResult, prnPrinterAccessRights, prnResult> cases[] = {
        {kPdfPrinter, prnAccessSuccess, prnRightsAdministerAndUse, prnSuccess},
        {L"No such printer", prnAccessPrinterNotFound, prnRightsNone, prnPrinterNotFound},
        {L"", prnAccessNoPrinterName, kUntouched, prnUnknownError},
        {nullptr, prnAccessNoPrinterName, kUntouched, prnUnknownError},
    };
    for (const auto& [name, result, expectedRights, thrown] : cases) {
        prnPrinterAccessRights rights = kUntouched;
        EXPECT_EQ(CPrinterUtil::GetPrinterAccessRights(name, &rights), result);
        EXPECT_EQ(rights, expectedRights);
        EXPECT_EQ(ThrownCode([&] { ClosePrinter(CPrinterUtil::OpenPrinterDriver(name)); }), thrown);
    }
}

TEST(PrinterUtil, BadArgumentsHaveTheirCodes) {
    DWORD size = 0;
    const std::pair<std::function<void()>, prnResult> cases[] = {
        {[] { CPrinterUtil::AddPaperForm(L"", L"Card", 1, 1); }, prnInternalError},
        {[] { CPrinterUtil::AddPaperForm(kPdfPrinter, nullptr, 1, 1); }, prnInvalidParameter},
        {[] { CPrinterUtil::AddPaperForm(kPdfPrinter, L"Card", 1e9, 1); }, prnInvalidParameter},
        {[] { CPrinterUtil::DeletePaperForm(kPdfPrinter, L"A4"); }, prnInvalidParameter},
        {[] { CPrinterUtil::GetPaperSize(kPdfPrinter, L"No such form"); }, prnInvalidParameter},
        {[] { CPrinterUtil::GetPaperName(kPdfPrinter, DMPAPER_A4, nullptr, nullptr); }, prnInternalError},
        {[&] { CPrinterUtil::GetPaperName(kPdfPrinter, 999, nullptr, &size); }, prnInvalidParameter},
        {[] { CPrinterUtil::SetPaperSize(nullptr, DMPAPER_A4); }, prnInternalError},
        {[] { CPrinterUtil::SetPrinterProperties(nullptr, L""); }, prnInternalError},
        {[] { CPrinterUtil::GetPrintJobCount(L"No such printer", nullptr); }, prnPrinterNotFound},
    };
    for (const auto& row : cases) EXPECT_EQ(ThrownCode(row.first), row.second) << &row - cases;
    EXPECT_THROW(CPrinterUtil::GetPrintJobCount(L"", nullptr), prnResult);
}

TEST(PrinterUtil, APaperIsFoundByItsFormAndNamedByItsNumber) {
    const std::wstring longest(64, L'n');
    ScriptHost(kDriver, "paper 300 " + Utf8(longest) + " 100 100\npaper 301 Ledger 100 100");
    const auto setting = LoadSetting<CPrinterSetting>();
    EXPECT_EQ(setting->GetPaperSize(L"A4"), DMPAPER_A4);
    EXPECT_EQ(setting->IsPaperAvailable(L"Letter"), 1);
    EXPECT_EQ(setting->IsPaperAvailable(L"Ledger"), 0) << "the driver's paper has another size than the form";

    const std::tuple<long, DWORD, std::wstring, DWORD> names[] = {
        {DMPAPER_LETTER, 7, L"Letter", 6},
        {DMPAPER_LETTER, 4, L"Let", 6},
        {DMPAPER_LETTER, 0, L"untouched", 6},
        {300, 100, longest, 64},
    };
    for (auto [paper, size, name, length] : names) {
        wchar_t buffer[100] = L"untouched";
        setting->GetPaperName(paper, buffer, &size);
        EXPECT_EQ(buffer, name);
        EXPECT_EQ(size, length);
    }

    ScriptHost(kDriver, "fail papers");
    EXPECT_EQ(ThrownCode([&] { setting->GetPaperSize(L"A4"); }), prnUnknownError);
}

TEST(PrinterUtil, AUserFormIsAddedOnceAndDeleted) {
    static std::map<std::wstring, FORM_INFO_1W> forms;
    Spooler().addForm = [](HANDLE, DWORD, BYTE* data) -> BOOL {
        const auto& form = *reinterpret_cast<FORM_INFO_1W*>(data);
        return forms.emplace(form.pName, form).second;
    };
    Spooler().getForm = [](HANDLE, LPWSTR name, DWORD, BYTE* buffer, DWORD size, DWORD* needed) -> BOOL {
        return forms.contains(name) && Reply(std::vector{forms[name]}, buffer, size, needed);
    };
    Spooler().deleteForm = [](HANDLE, LPWSTR name) -> BOOL { return forms.erase(name); };
    ScriptHost(kDriver, "paper 300 Card 2159 2794");

    const auto setting = LoadSetting<CPrinterSetting>();
    setting->CreatePaper(L"Card", 8.5, 11);
    setting->CreatePaper(L"Card", 1, 1);
    const FORM_INFO_1W form = forms.at(L"Card");
    EXPECT_EQ(std::pair(form.Size.cx, form.Size.cy), std::pair(215'900L, 279'400L));
    EXPECT_EQ(std::pair(form.ImageableArea.right, form.ImageableArea.bottom), std::pair(215'900L, 279'400L));
    EXPECT_EQ(setting->GetPaperSize(L"Card"), 300);

    setting->DeletePaper(L"Card");
    EXPECT_TRUE(forms.empty());
    setting->DeletePaper(L"Card");
    Spooler().addForm = [](HANDLE, DWORD, BYTE*) { return FALSE; };
    EXPECT_EQ(ThrownCode([&] { setting->CreatePaper(L"Card", 1, 1); }), prnUnknownError);
}

TEST(PrinterUtil, TheFirstSixteenJobsAreCountedEvenAsTheQueueGrows) {
    static std::vector<JOB_INFO_1W> queue;
    static std::vector<JOB_INFO_1W> arriving;
    Spooler().enumJobs = [](HANDLE, DWORD, DWORD most, DWORD, BYTE* buffer, DWORD size, DWORD* needed, DWORD* count) {
        *count = std::min<DWORD>(most, queue.size());
        const BOOL fits = Reply(std::vector(queue.begin(), queue.begin() + *count), buffer, size, needed);
        for (const JOB_INFO_1W& job : std::exchange(arriving, {})) queue.push_back(job);
        return fits;
    };
    EXPECT_EQ(CPrinterUtil::GetPrintJobCount(kPdfPrinter, nullptr), 0);

    const auto job = [](const wchar_t* name) { return JOB_INFO_1W{.pDocument = SpoolerText(name)}; };
    queue = {job(L"a report"), job(nullptr), job(L"REPORT")};
    arriving.assign(20, job(L"report 2"));
    EXPECT_EQ(CPrinterUtil::GetPrintJobCount(kPdfPrinter, L"report"), 14);
    EXPECT_EQ(CPrinterUtil::GetPrintJobCount(kPdfPrinter, nullptr), 16);
}

TEST(DefaultPrinterScope, RestoresOnlyWhatItChanged) {
    {
        const DefaultPrinterScope scope{kPdfPrinter};
        EXPECT_EQ(DefaultPrinter(), kPdfPrinter);
    }
    EXPECT_EQ(DefaultPrinter(), kOtherPrinter);

    EXPECT_EQ(ThrownCode([] { DefaultPrinterScope{L"No such printer"}; }), prnUnknownError);
    EXPECT_EQ(DefaultPrinter(), kOtherPrinter);
    {
        const DefaultPrinterScope scope{kOtherPrinter};
        CPrinterUtil::SetMyDefaultPrinter(kPdfPrinter);
    }
    EXPECT_EQ(DefaultPrinter(), kPdfPrinter);
}

TEST(DefaultPrinterScope, IsSharedAndGivenBackByTheLastBorrower) {
    auto first = std::make_unique<DefaultPrinterScope>(kPdfPrinter);
    std::optional<DefaultPrinterScope> second;
    std::thread{[&] { second.emplace(kPdfPrinter); }}.join();
    first.reset();
    EXPECT_EQ(DefaultPrinter(), kPdfPrinter);
    second.reset();
    EXPECT_EQ(DefaultPrinter(), kOtherPrinter);
}

TEST(DefaultPrinterScope, LeavesAPrinterThatWasChosenMeanwhile) {
    constexpr const wchar_t* kThirdPrinter = L"Hall Printer";
    InstallPrinterLike(kOtherPrinter, kThirdPrinter);
    {
        const DefaultPrinterScope scope{kPdfPrinter};
        CPrinterUtil::SetMyDefaultPrinter(kThirdPrinter);
    }
    EXPECT_EQ(DefaultPrinter(), kThirdPrinter);

    // Chosen while another borrows: the next borrower takes the place again, and the last gives the new choice back.
    CPrinterUtil::SetMyDefaultPrinter(kOtherPrinter);
    auto first = std::make_unique<DefaultPrinterScope>(kPdfPrinter);
    CPrinterUtil::SetMyDefaultPrinter(kThirdPrinter);
    {
        const DefaultPrinterScope second{kPdfPrinter};
        EXPECT_EQ(DefaultPrinter(), kPdfPrinter);
    }
    EXPECT_EQ(DefaultPrinter(), kPdfPrinter);
    first.reset();
    EXPECT_EQ(DefaultPrinter(), kThirdPrinter);
}

TEST_ROLE(KilledBorrower) {
    const DefaultPrinterScope scope{kPdfPrinter};
    SetEvent(OpenEventW(EVENT_MODIFY_STATE, FALSE, L"borrowed"));
    Sleep(INFINITE);
    return 0;
}

TEST(DefaultPrinterScope, ALoanOfAKilledProcessIsGivenBackByTheNextBorrower) {
    const HANDLE borrowed = CreateEventW(nullptr, TRUE, FALSE, L"borrowed");
    const RoleProcess killed{L"KilledBorrower"};
    ASSERT_EQ(WaitForSingleObject(borrowed, 60'000), WAIT_OBJECT_0);
    killed.Kill();
    CloseHandle(borrowed);
    EXPECT_EQ(DefaultPrinter(), kPdfPrinter);

    { const DefaultPrinterScope next{kPdfPrinter}; }
    EXPECT_EQ(DefaultPrinter(), kOtherPrinter);
}

TEST(DefaultPrinterScope, LeavesAUserWithoutADefaultPrinterAsTheyWere) {
    RegDeleteKeyValueW(HKEY_CURRENT_USER, L"Software\\Microsoft\\Windows NT\\CurrentVersion\\Windows", L"device");
    EXPECT_EQ(ThrownCode([] { const DefaultPrinterScope scope{kPdfPrinter}; }), prnPrinterNotFound);
    EXPECT_EQ(ThrownCode([] { DefaultPrinter(); }), prnPrinterNotFound);
}

}  // namespace
}  // namespace zav::ornivex::printer::test
