#include "core/monitor_window_base.h"
#include "printer/dev_mode.h"
#include "printer/installed_printer.h"
#include "support/record_bytes.h"

namespace zav::ornivex::printer::test {
namespace {

DEVMODEW StoredLayout() {
    return *PrinterConfiguration { kPdfPrinter } -> pDevMode;
}

// An application that wants to know when a printer's settings change.
class Application : core::CMonitorWindowBase {
public:
    Application() {
        core::InitWindowClassRegistry();
        EXPECT_TRUE(Create(GetModuleHandleW(nullptr), L"Application", L""));
    }

    std::vector<std::wstring> changedPrinters;

private:
    LRESULT WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_DEVMODECHANGE) changedPrinters.emplace_back(reinterpret_cast<const wchar_t*>(lParam));
        return DefWindowProcW(window, message, wParam, lParam);
    }
};

TEST(PrinterSetting, SaveMakesTheLayoutThePrintersDefault) {
    const DEVMODEW before = StoredLayout();
    const auto setting = LoadSetting<CPrinterSetting>();
    EXPECT_EQ(setting->Get_LayoutPaperSize(), DMPAPER_A4);
    setting->Set_LayoutPaperSize(DMPAPER_LETTER);
    setting->Set_LayoutPaperOrientation(prnOrientationLandscape);
    setting->Set_LayoutGraphicResolution(1200);
    setting->Set_LayoutPrintColorType(prnPrintMonochrome);
    setting->Save();
    setting->Set_LayoutScaling(50);
    setting->Save();
    setting->Set_LayoutScaling(75);
    setting->Reset();
    EXPECT_EQ(setting->Get_LayoutScaling(), 50);

    DEVMODEW current{};
    ASSERT_TRUE(ReadPrinterDevMode(kPdfPrinter, current));
    EXPECT_DOUBLE_EQ(GetDevModePageWidth(current), 11);
    EXPECT_DOUBLE_EQ(GetDevModePageHeight(current), 8.5);
    EXPECT_EQ(current.dmYResolution, 1200);
    EXPECT_EQ(current.dmColor, DMCOLOR_MONOCHROME);
    EXPECT_EQ(StoredLayout().dmFields, before.dmFields);
    EXPECT_EQ(StoredLayout().dmDriverExtra, before.dmDriverExtra);

    const auto loaded = LoadSetting<CPrinterSetting>();
    EXPECT_EQ(loaded->Get_LayoutPaperOrientation(), prnOrientationLandscape);
    EXPECT_EQ(loaded->Get_LayoutGraphicResolution(), 1200);
    EXPECT_EQ(loaded->Get_LayoutScaling(), 50);
    EXPECT_EQ(loaded->Get_LayoutPrintColorType(), prnPrintMonochrome);
}

TEST(PrinterSetting, SaveLeavesThePrinterAloneWhenNoLayoutValueWasAccepted) {
    const auto setting = LoadSetting<CPrinterSetting>();
    const std::function<void()> refused[] = {
        [&] { setting->Set_LayoutPaperSize(0); },
        [&] { setting->Set_LayoutPaperSize(65536 + DMPAPER_A3); },
        [&] { setting->Set_LayoutPaperOrientation(prnOrientationUnchanged); },
        [&] { setting->Set_LayoutGraphicResolution(71); },
        [&] { setting->Set_LayoutGraphicResolution(2401); },
        [&] { setting->Set_LayoutScaling(0); },
        [&] { setting->Set_LayoutScaling(1001); },
        [&] { setting->Set_LayoutPrintColorType(prnPrintColorType{2}); },
    };
    for (const auto& call : refused) EXPECT_EQ(ThrownCode(call), prnInvalidParameter) << &call - refused;

    CPrinterUtil::SetPaperSize(kPdfPrinter, DMPAPER_A5);
    setting->Set_ImageQuality(33);
    setting->Save();
    EXPECT_EQ(StoredLayout().dmPaperSize, DMPAPER_A5);
    EXPECT_EQ(LoadSetting()->Get_ImageQuality(), 33);
}

TEST(PrinterSetting, AFailingDriverOrAVanishedPrinterThrows) {
    const auto setting = LoadSetting<CPrinterSetting>();
    ScriptHost(kDriver, "fail devmode");
    EXPECT_EQ(ThrownCode([] { LoadSetting<CPrinterSetting>(); }), prnUnknownError);

    ASSERT_TRUE(DeletePrinter(UniquePrinter{CPrinterUtil::OpenPrinterDriver(kPdfPrinter)}.Get()));
    setting->Set_LayoutScaling(50);
    EXPECT_EQ(ThrownCode([&] { setting->Save(); }), prnUnknownError);
    EXPECT_EQ(ThrownCode([&] { setting->ShowPropertiesDialog(nullptr); }), prnPrinterNotFound);
}

TEST(PrinterSetting, OnlyAnAcceptedDialogIsTakenOverAndAnnounced) {
    Application application;
    const auto setting = LoadSetting<CPrinterSetting>();
    setting->Set_ImageQuality(10);
    for (const char* script : {"dialog cancel", "fail dialog"}) {
        ScriptHost(kDriver, script);
        setting->ShowPropertiesDialog(nullptr);
        EXPECT_EQ(setting->Get_ImageQuality(), 10) << script;
        EXPECT_EQ(setting->Get_LayoutPaperSize(), DMPAPER_A4) << script;
    }
    EXPECT_EQ(ThrownCode([] { CPrinterUtil::SetPrinterProperties(nullptr, kPdfPrinter); }), prnUnknownError);
    EXPECT_THAT(application.changedPrinters, testing::IsEmpty());

    ScriptHost(kDriver, "choose image-quality 60\nchoose-paper 8");
    setting->ShowPropertiesDialog(nullptr);
    EXPECT_EQ(setting->Get_ImageQuality(), 60);
    EXPECT_THAT(application.changedPrinters, testing::ElementsAre(kPdfPrinter));
    setting->Save();
    EXPECT_EQ(StoredLayout().dmPaperSize, DMPAPER_A3);
}

TEST(PdfSetting, TheAdvancedDialogReloadsUnlessItFailsOrIsCanceled) {
    static LONG answer;
    Spooler().advancedDocumentProperties = [](HWND, HANDLE, LPWSTR, DEVMODEW*, DEVMODEW*) { return answer; };
    const auto setting = LoadSetting();
    for (const auto& [given, quality] : {std::pair{-1, 10}, {IDCANCEL, 10}, {IDOK, 85}}) {
        answer = given;
        setting->Set_ImageQuality(10);
        setting->ShowPropertiesDialog(nullptr);
        EXPECT_EQ(setting->Get_ImageQuality(), quality) << given;
    }
}

TEST(PrinterSetting, CopyDevModeStaysWithinBothRecords) {
    const std::tuple<WORD, WORD, DWORD> cases[] = {{0, 0, 220}, {220, 24440, 220}, {188, 220, 188}, {0, 156, 156}};
    for (const auto& [destinationSize, sourceSize, copied] : cases) {
        DEVMODEW destination{.dmSize = destinationSize};
        auto source = FilledWith<DEVMODEW>('x');
        source.dmSize = std::min<WORD>(sourceSize, 220);
        source.dmDriverExtra = sourceSize - source.dmSize;
        EXPECT_EQ(CPrinterSetting::CopyDevMode(&destination, &source), copied);
        EXPECT_EQ(BytesOf(destination), BytesOf(source).substr(0, copied) + std::string(220 - copied, '\0'));
    }
}

}  // namespace
}  // namespace zav::ornivex::printer::test
