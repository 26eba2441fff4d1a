#include <clocale>

#include "support/jobs.h"

namespace zav::ornivex::printer::test {
namespace {

const std::wstring kBrowserKey = L"Software\\Microsoft\\Internet Explorer\\";
const std::wstring kMain = kBrowserKey + L"Main";
const std::wstring kPageSetup = kBrowserKey + L"PageSetup";
const std::wstring kBackgroundRecord = kBrowserKey + L"AdvancedOptions\\PRINT\\BACKGROUND";

std::wstring UserValue(const std::wstring& key, const wchar_t* name) {
    wchar_t text[600] = L"(missing)";
    DWORD size = sizeof text;
    RegGetValueW(HKEY_CURRENT_USER, key.c_str(), name, RRF_RT_REG_SZ, nullptr, text, &size);
    return text;
}

void SetUserValue(const std::wstring& key, const wchar_t* name, const std::wstring& text) {
    SetRegistryText(HKEY_CURRENT_USER, key, name, text);
}

TEST(BrowserSettings, AreLoadedAndSavedTheSameUnderAnyLocale) {
    ASSERT_TRUE(std::setlocale(LC_ALL, "German"));
    SetUserValue(kMain, L"Disable Script Debuggerr", L"YES");
    SetUserValue(kMain, L"Error Dlg Displayed On Every Error", L"true");
    SetUserValue(kPageSetup, L"header", L"&w&b&p");
    SetUserValue(kPageSetup, L"margin_left", L"0.75 in");
    SetUserValue(kPageSetup, L"margin_right", L"-2");
    SetUserValue(kPageSetup, L"margin_bottom", L"wide");

    CIESetting setting;
    EXPECT_EQ(setting.Get_DisableScriptDebugger(), 1);
    EXPECT_EQ(setting.Get_DisplayErrorDialogOnEveryError(), 0);
    EXPECT_STREQ(setting.Get_Header(), L"&w&b&p");
    EXPECT_EQ(setting.Get_MarginLeft(), 0.75);
    EXPECT_LT(setting.Get_MarginBottom(), 0);

    setting.Set_MarginTop(0.5);
    setting.Set_Footer(std::wstring(600, L'f').c_str());
    setting.Set_DisplayErrorDialogOnEveryError(7);
    CIESetting copy{setting};
    copy.Save();
    EXPECT_FALSE(copy.IsModified());
    EXPECT_EQ(UserValue(kPageSetup, L"margin_top"), L"0.50000");
    EXPECT_EQ(UserValue(kPageSetup, L"margin_right"), L"-2");
    EXPECT_EQ(UserValue(kPageSetup, L"margin_bottom"), L"wide");
    EXPECT_EQ(UserValue(kPageSetup, L"footer"), std::wstring(519, L'f'));
    EXPECT_EQ(UserValue(kMain, L"Error Dlg Displayed On Every Error"), L"yes");

    CIEExtendedSetting extended;
    EXPECT_EQ(extended.Get_DisplayErrorDialogOnEveryError(), 1);
    extended.Set_DisableScriptDebugger(0);
    extended.Save();
    EXPECT_EQ(UserValue(kMain, L"Disable Script Debuggerr"), L"no");
}

TEST(BrowserSettings, AreSavedOnlyAfterAnAcceptedChange) {
    CIESetting setting;
    setting.Set_Header(L"discarded");
    setting.Load();
    EXPECT_STREQ(setting.Get_Header(), L"");
    EXPECT_EQ(ThrownCode([&] { setting.Set_MarginLeft(-0.1); }), prnInvalidParameter);
    EXPECT_EQ(ThrownCode([&] { setting.Set_Footer(nullptr); }), prnInvalidParameter);

    SetUserValue(kPageSetup, L"header", L"someone else's");
    setting.Save();
    EXPECT_EQ(UserValue(kPageSetup, L"header"), L"someone else's");

    // Margins that the registry never held are not invented by a save of something else.
    setting.Set_Header(L"mine");
    setting.Save();
    for (const wchar_t* name : {L"margin_left", L"margin_top", L"margin_right", L"margin_bottom"}) {
        EXPECT_EQ(UserValue(kPageSetup, name), L"(missing)") << name;
    }
}

TEST(BrowserSettings, KeepTheBackgroundFlagWhereTheBrowserSays) {
    const auto save = [](int on) {
        CIESetting setting;
        setting.Set_PrintBGColor(on);
        setting.Save();
    };
    EXPECT_EQ(CIESetting{}.Get_PrintBGColor(), 0);
    SetUserValue(kPageSetup, L"Print_Background", L"no");
    save(1);
    EXPECT_EQ(UserValue(kPageSetup, L"Print_Background"), L"yes");
    EXPECT_EQ(CIESetting{}.Get_PrintBGColor(), 1);

    SetRegistryText(HKEY_LOCAL_MACHINE, kBackgroundRecord, L"RegPath", L"Software\\Elsewhere");
    SetRegistryText(HKEY_LOCAL_MACHINE, kBackgroundRecord, L"ValueName", L"Paint");
    SetRegistryText(HKEY_LOCAL_MACHINE, kBackgroundRecord, L"CheckedValue", L"on");
    SetRegistryText(HKEY_LOCAL_MACHINE, kBackgroundRecord, L"UncheckedValue", L"off");
    save(0);
    EXPECT_EQ(UserValue(L"Software\\Elsewhere", L"Paint"), L"off");
    save(1);
    EXPECT_EQ(CIESetting{}.Get_PrintBGColor(), 1);
    SetUserValue(L"Software\\Elsewhere", L"Paint", L"On");
    EXPECT_EQ(CIESetting{}.Get_PrintBGColor(), 0);
}

}  // namespace
}  // namespace zav::ornivex::printer::test
