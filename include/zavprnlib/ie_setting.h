#pragma once

#include <cstddef>
#include <cstdint>

#include "export.h"

namespace zav::ornivex::printer {

struct ZAVPRN_API _t_IESettingOption {
    _t_IESettingOption();
    _t_IESettingOption(const _t_IESettingOption&);
    _t_IESettingOption& operator=(const _t_IESettingOption&);

    std::int32_t PrintBGColor = 0;
    std::int32_t DisableScriptDebugger = 0;
    std::int32_t DisplayErrorDialogOnEveryError = 0;
    wchar_t Header[520]{};
    wchar_t Footer[520]{};
    std::int32_t padding1 = 0;
    double MarginLeft = -1;
    double MarginTop = -1;
    double MarginRight = -1;
    double MarginBottom = -1;
    std::int32_t reserved = -1;
    std::int32_t padding2 = 0;
};

static_assert(sizeof(_t_IESettingOption) == 2136);
static_assert(offsetof(_t_IESettingOption, MarginLeft) == 2096);

struct ZAVPRN_API _t_IEExtendedSettingOption {
    _t_IEExtendedSettingOption();
    _t_IEExtendedSettingOption(const _t_IEExtendedSettingOption&);
    _t_IEExtendedSettingOption& operator=(const _t_IEExtendedSettingOption&);

    std::int32_t DisableScriptDebugger = 0;
    std::int32_t DisplayErrorDialogOnEveryError = 0;
};

static_assert(sizeof(_t_IEExtendedSettingOption) == 8);

/// The current user's Internet Explorer settings that bear on printing. A change reaches the browser, and so every
/// conversion of this user, only with Save.
class ZAVPRN_API CIESetting {
public:
    /// Loads the present settings.
    CIESetting();
    CIESetting(const CIESetting& other);
    CIESetting& operator=(const CIESetting& other);
    virtual ~CIESetting();

    /// Reads the settings again, which discards the changes.
    void Load();
    /// Writes the settings if they were changed. A registry failure is not reported.
    void Save();
    int IsModified() const;

    int Get_PrintBGColor() const;
    void Set_PrintBGColor(int on);
    int Get_DisableScriptDebugger() const;
    void Set_DisableScriptDebugger(int on);
    int Get_DisplayErrorDialogOnEveryError() const;
    void Set_DisplayErrorDialogOnEveryError(int on);

    /// Cut to 519 characters; null throws prnInvalidParameter.
    const wchar_t* Get_Header() const;
    void Set_Header(const wchar_t* text);
    const wchar_t* Get_Footer() const;
    void Set_Footer(const wchar_t* text);

    /// In the browser's own unit. A negative value throws prnInvalidParameter.
    double Get_MarginLeft() const;
    void Set_MarginLeft(double margin);
    double Get_MarginTop() const;
    void Set_MarginTop(double margin);
    double Get_MarginRight() const;
    void Set_MarginRight(double margin);
    double Get_MarginBottom() const;
    void Set_MarginBottom(double margin);

private:
    _t_IESettingOption& Change();

    std::int32_t m_modified = 0;
    _t_IESettingOption m_option;
};

/// The two script options of CIESetting alone.
class ZAVPRN_API CIEExtendedSetting {
public:
    /// Loads the present settings.
    CIEExtendedSetting();
    CIEExtendedSetting(const CIEExtendedSetting& other);
    CIEExtendedSetting& operator=(const CIEExtendedSetting& other);
    virtual ~CIEExtendedSetting();

    /// Reads the settings again, which discards the changes.
    void Load();
    /// Writes the settings if they were changed. A registry failure is not reported.
    void Save();
    int IsModified() const;

    int Get_DisableScriptDebugger() const;
    void Set_DisableScriptDebugger(int on);
    int Get_DisplayErrorDialogOnEveryError() const;
    void Set_DisplayErrorDialogOnEveryError(int on);

private:
    _t_IEExtendedSettingOption& Change();

    std::int32_t m_modified = 0;
    _t_IEExtendedSettingOption m_option;
};

}  // namespace zav::ornivex::printer
