#include <future>

#include "printer/installed_printer.h"
#include "support/record_bytes.h"

namespace zav::ornivex::printer::test {
namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;

constexpr const wchar_t* kStoreKey = L"Software\\Zavitek\\Ornivex SDK 7";

std::string ReadValue(const wchar_t* name) {
    std::string bytes(sizeof(PRIVATEDEVMODE), '\0');
    auto size = static_cast<DWORD>(bytes.size());
    EXPECT_EQ(RegGetValueW(HKEY_CURRENT_USER, kStoreKey, name, RRF_RT_REG_BINARY, nullptr, bytes.data(), &size), 0);
    return bytes.substr(0, size);
}

void WriteValue(const wchar_t* name, const std::string& bytes) {
    EXPECT_EQ(RegSetKeyValueW(HKEY_CURRENT_USER, kStoreKey, name, REG_BINARY, bytes.data(), bytes.size()), 0);
}

void DeleteValue(const wchar_t* name) { EXPECT_EQ(RegDeleteKeyValueW(HKEY_CURRENT_USER, kStoreKey, name), 0); }

void FlipByte(const wchar_t* name, std::size_t offset) {
    std::string bytes = ReadValue(name);
    bytes[offset] ^= 1;
    WriteValue(name, bytes);
}

// The driver notes what it finds in the store whenever it is asked for its DEVMODE.
std::vector<std::string> SettingsSeenByDriver() {
    ClearJournal(kDriver);
    LoadSetting<CPrinterSetting>();
    return JournalEntries(kDriver, "setting ");
}

TEST(SettingsStore, TheDriverReadsWhatTheLibrarySaves) {
    const auto setting = LoadSetting();
    EXPECT_THAT(ReadJournal(kDriver), ElementsAre("store written"));
    EXPECT_EQ(setting->Get_ImageQuality(), 85);

    setting->Set_FontEmbedding(prnFontEmbedFull);
    setting->Set_ImageQuality(42);
    setting->Set_SecurityUserPassword(L"s\u00E9same");
    setting->Set_WatermarkText(0, L"Draft");
    setting->Set_StampFileName(0, L"seal.png");
    setting->Set_FolderSpecifiedOutputPath(L"D:\\out");
    setting->Set_SignatureImageZoom(150);
    setting->Set_UiFileDialog(1);
    setting->Set_ViewerPanel(prnViewerPanelThumbnails);
    setting->Set_StandardCmykProfile(L"press.icc");
    setting->Set_MetaDataTitle(std::wstring(300, L't').c_str());
    EXPECT_THAT(SettingsSeenByDriver(), testing::Contains("image-quality 85"));

    setting->Save();
    EXPECT_THAT(
        SettingsSeenByDriver(),
        IsSupersetOf(std::vector<std::string>{
            "font-flags 1", "image-quality 42", "user-password " + Utf8(L"s\u00E9same"), "watermark-text Draft",
            "stamp-file seal.png", "output-folder D:\\out", "signature-zoom 150", "ui-flags 5", "viewer-panel 2",
            "cmyk-profile press.icc", "title " + std::string(300, 't'), "short-title " + std::string(127, 't')}));
}

TEST(SettingsStore, TheLibraryReadsWhatTheDriverSaves) {
    const auto setting = LoadSetting();
    ScriptHost(
        kDriver,
        "choose image-resolution 144\nchoose owner-password boss\nchoose keywords tax\nchoose standard-flags 0x300000");
    CPrinterUtil::SetPrinterProperties(nullptr, kPdfPrinter);
    EXPECT_EQ(setting->Get_ImageDownsizeResolution(), 300);

    setting->Update();
    EXPECT_EQ(setting->Get_ImageDownsizeResolution(), 144);
    EXPECT_STREQ(setting->Get_SecurityOwnerPassword(), L"boss");
    EXPECT_STREQ(setting->Get_MetaDataKeywords(), L"tax");
    EXPECT_EQ(setting->Get_StandardPdfXConformance(), prnPdfX3);
}

TEST(SettingsStore, ResetReturnsToTheLastSuccessfulSave) {
    const auto setting = LoadSetting();
    setting->Set_ImageQuality(10);
    setting->Save();
    setting->Set_ImageQuality(20);
    setting->Reset();
    EXPECT_EQ(setting->Get_ImageQuality(), 10);

    const ZAVPRODUCTINFO notLoaded{};
    CPDFSetting unsavable{&notLoaded, setting->GetData()};
    unsavable.Set_ImageQuality(30);
    EXPECT_EQ(ThrownCode([&] { unsavable.Save(); }), prnUnknownError);
    unsavable.Reset();
    EXPECT_EQ(unsavable.Get_ImageQuality(), 10);
}

TEST(SettingsStore, TheOlderFormatLoadsWithoutStandardsAndWithItsShortTexts) {
    const auto setting = LoadSetting();
    setting->GetData()->header.size = 10820;
    setting->Set_MetaData(1);
    setting->Set_MetaDataAuthor(L"Ada");
    setting->Set_MetaDataKeywords(std::wstring(400, L'k').c_str());
    setting->Set_StandardPdfAConformance(prnPdfA1b);
    setting->Save();
    DeleteValue(L"DriverExtraStandard");
    DeleteValue(L"DriverExtraMetaData2");

    setting->Set_MetaDataKeywords(std::wstring(255, L'k').c_str());
    const auto loaded = LoadSetting();
    EXPECT_TRUE(BytesOf(loaded->GetData()->metaData) == BytesOf(setting->GetData()->metaData));
    EXPECT_TRUE(BytesOf(loaded->GetData()->standard) == BytesOf(PRIVATEDEVMODE::Standard{}));
}

TEST(SettingsStore, ADamagedStoreThrowsAndChangesNothingUntilTheDriverReplacesIt) {
    const std::pair<const char*, void (*)()> damages[] = {
        {"signature", [] { FlipByte(L"DriverExtraHeader", 0); }},
        {"size", [] { FlipByte(L"DriverExtraHeader", 4); }},
        {"missing value", [] { DeleteValue(L"DriverExtraViewer"); }},
        {"short value", [] { WriteValue(L"DriverExtraSecurity", ReadValue(L"DriverExtraSecurity").substr(0, 10)); }},
        {"wrong type", [] { SetRegistryText(HKEY_CURRENT_USER, kStoreKey, L"DriverExtraUi", L"x"); }},
    };
    const auto setting = LoadSetting();
    for (const auto& [name, damage] : damages) {
        SCOPED_TRACE(name);
        setting->Set_ImageQuality(10);
        setting->Save();
        setting->Set_ImageQuality(20);
        damage();

        ScriptHost(kDriver, "no-store");
        EXPECT_EQ(ThrownCode([] { LoadSetting(); }), prnUnknownError);
        EXPECT_EQ(ThrownCode([&] { setting->Update(); }), prnUnknownError);
        EXPECT_EQ(setting->Get_ImageQuality(), 20);
        setting->Reset();
        EXPECT_EQ(setting->Get_ImageQuality(), 10);

        ScriptHost(kDriver, "");
        setting->Update();
        EXPECT_EQ(setting->Get_ImageQuality(), 85);
    }
}

TEST(SettingsStore, TextsAreTerminatedOnLoading) {
    const auto setting = LoadSetting();
    auto unterminated = FilledWith<PRIVATEDEVMODE>('x');
    unterminated.header = setting->GetData()->header;
    *setting->GetData() = unterminated;
    setting->Save();

    setting->Update();
    EXPECT_EQ(std::wcslen(setting->Get_SecurityOwnerPassword()), 32u);
    EXPECT_EQ(std::wcslen(setting->Get_WatermarkText(3)), 511u);
    EXPECT_EQ(std::wcslen(setting->Get_MetaDataKeywords()), 1023u);
}

TEST(SettingsStore, InvalidProductInformationIsShownInAMessageBoxAndThrows) {
    ZAVPRODUCTINFO oversize = *CPrinter{}.GetProductInfo();
    ++oversize.size;
    const std::pair<ZAVPRODUCTINFO, const wchar_t*> cases[] = {{{}, L"!PRODUCTINFO_SIGNATURE"},
                                                               {oversize, L"!sizeof(ZAVPRODUCTINFO)"}};
    for (const auto& [info, complaint] : cases) {
        auto thrown = std::async(std::launch::async,
                                 [&] { return ThrownCode([&] { delete CPDFSetting::GetNewInstance(&info); }); });
        bool shown = false;
        EXPECT_TRUE(WaitUntil([&] {
            if (const HWND box = FindWindowW(L"#32770", L"Debug"); IsWindowVisible(box)) {
                shown |= FindWindowExW(box, nullptr, nullptr, complaint) != nullptr;
                PostMessageW(box, WM_COMMAND, IDOK, 0);
            }
            return thrown.wait_for(std::chrono::seconds{0}) == std::future_status::ready;
        }));
        EXPECT_TRUE(shown);
        EXPECT_EQ(thrown.get(), prnUnknownError);
    }
}

}  // namespace
}  // namespace zav::ornivex::printer::test
