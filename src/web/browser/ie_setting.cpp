/*
 * Loads and saves the browser's print and script settings, which are kept as text in the current
 * user's registry. Load() fills m_option and clears m_modified, the setters go through Change(),
 * which raises it, and Save() writes only when it is raised. CIESetting covers the page set-up,
 * the background flag and the script flags; CIEExtendedSetting has just the script flags and
 * shares the helpers for them.
 */
#include <zavprnlib/ie_setting.h>

#include <utility>

#include "core/errors.h"
#include "core/numbers.h"
#include "core/registry_handler.h"
#include "core/text.h"
#include "core/unicode.h"

namespace zav::ornivex::printer {
namespace {

constexpr const wchar_t* kBackgroundRecordKey =
    L"SOFTWARE\\Microsoft\\Internet Explorer\\AdvancedOptions\\PRINT\\BACKGROUND";
constexpr const wchar_t* kMainKey = L"SOFTWARE\\Microsoft\\Internet Explorer\\Main";
constexpr const wchar_t* kPageSetupKey = L"SOFTWARE\\Microsoft\\Internet Explorer\\PageSetup";

constexpr const wchar_t* kPrintBackground = L"Print_Background";
// The doubled last letter is part of the name.
constexpr const wchar_t* kDisableScriptDebugger = L"Disable Script Debuggerr";
constexpr const wchar_t* kDisplayErrorDialog = L"Error Dlg Displayed On Every Error";

constexpr int kMarginDecimals = 5;
// A margin that the registry does not give as a number stays unset, so that saving leaves it to the browser.
constexpr double kMarginNotSet = -1.0;
// Load() and Save() both walk this table, so a margin's registry name and its field are paired in
// one place.
constexpr std::pair<const wchar_t*, double _t_IESettingOption::*> kMargins[] = {
    {L"margin_left", &_t_IESettingOption::MarginLeft},
    {L"margin_top", &_t_IESettingOption::MarginTop},
    {L"margin_right", &_t_IESettingOption::MarginRight},
    {L"margin_bottom", &_t_IESettingOption::MarginBottom},
};

// The outcome of GetStringValue() is not passed on. Callers go by the text alone: an empty one
// means no to IsYes() and no record to LoadBackgroundFlag().
std::wstring Read(const wchar_t* key, const wchar_t* name, HKEY root = HKEY_CURRENT_USER) {
    std::wstring text;
    core::CRegistryHandler{root, key}.GetStringValue(name, text);
    return text;
}

void Write(const wchar_t* key, const wchar_t* name, const std::wstring& text, bool createKey = true) {
    core::CRegistryHandler{HKEY_CURRENT_USER, key}.SetStringValue(name, text.c_str(), createKey);
}

bool IsYes(const std::wstring& text) { return EqualsIgnoringCase(text, L"yes"); }
const wchar_t* YesOrNo(bool flag) { return flag ? L"yes" : L"no"; }

// Older browsers describe, in a record of the machine, where and how they keep the user's background flag.
struct BackgroundRecord {
    static std::wstring Field(const wchar_t* name) { return Read(kBackgroundRecordKey, name, HKEY_LOCAL_MACHINE); }

    // The path of a key below HKEY_CURRENT_USER, where Read() and Write() go by default. Empty
    // means that the machine has no record.
    std::wstring key = Field(L"RegPath");
    std::wstring name = Field(L"ValueName");
    std::wstring checked = Field(L"CheckedValue");
    std::wstring unchecked = Field(L"UncheckedValue");
};

bool LoadBackgroundFlag() {
    const BackgroundRecord record;
    if (record.key.empty()) return IsYes(Read(kPageSetupKey, kPrintBackground));
    // The text has to equal CheckedValue exactly, case included. Anything else counts as off,
    // whether or not it is UncheckedValue.
    return Read(record.key.c_str(), record.name.c_str()) == record.checked;
}

// Chooses the place by the same test as LoadBackgroundFlag(). The two have to change together, or
// a saved flag would not be found again.
void SaveBackgroundFlag(bool on) {
    const BackgroundRecord record;
    if (record.key.empty()) {
        Write(kPageSetupKey, kPrintBackground, YesOrNo(on), false);
    } else {
        Write(record.key.c_str(), record.name.c_str(), on ? record.checked : record.unchecked);
    }
}

// A template because two option structs use it; of each it needs only these two fields.
template <class Option>
void LoadScriptFlags(Option& option) {
    option.DisableScriptDebugger = IsYes(Read(kMainKey, kDisableScriptDebugger));
    option.DisplayErrorDialogOnEveryError = IsYes(Read(kMainKey, kDisplayErrorDialog));
}

template <class Option>
void SaveScriptFlags(const Option& option) {
    Write(kMainKey, kDisableScriptDebugger, YesOrNo(option.DisableScriptDebugger));
    Write(kMainKey, kDisplayErrorDialog, YesOrNo(option.DisplayErrorDialogOnEveryError));
}

}  // namespace

_t_IESettingOption::_t_IESettingOption() = default;
_t_IESettingOption::_t_IESettingOption(const _t_IESettingOption&) = default;
_t_IESettingOption& _t_IESettingOption::operator=(const _t_IESettingOption&) = default;

CIESetting::CIESetting() { Load(); }
// A copy takes over unsaved changes together with m_modified, so its own Save() writes them as
// well.
CIESetting::CIESetting(const CIESetting&) = default;
CIESetting& CIESetting::operator=(const CIESetting&) = default;
// Does not save: changes not yet written are lost with the object.
CIESetting::~CIESetting() = default;

int CIESetting::IsModified() const { return m_modified; }

// Raises the flag before the caller has stored anything, so arguments have to be checked before
// this runs.
_t_IESettingOption& CIESetting::Change() {
    m_modified = 1;
    return m_option;
}

void CIESetting::Load() {
    // Unsaved changes are dropped. The fields below are filled directly and not through Change(),
    // as loading is no modification.
    m_modified = 0;
    m_option.PrintBGColor = LoadBackgroundFlag();
    LoadScriptFlags(m_option);
    CopyText(m_option.Header, Read(kPageSetupKey, L"header"));
    CopyText(m_option.Footer, Read(kPageSetupKey, L"footer"));
    // A text of 0.75 gives 0.75; one without a leading number gives -1.
    for (const auto& [name, margin] : kMargins)
        m_option.*margin = LeadingNumber(Read(kPageSetupKey, name)).value_or(kMarginNotSet);
}

void CIESetting::Save() {
    // Reads and clears the flag in one step, so a second Save() with no change in between writes
    // nothing. Past this line the unchanged fields are written too, over whatever the registry has
    // come to hold since Load().
    if (!std::exchange(m_modified, 0)) return;
    SaveBackgroundFlag(m_option.PrintBGColor);
    SaveScriptFlags(m_option);
    Write(kPageSetupKey, L"header", m_option.Header);
    Write(kPageSetupKey, L"footer", m_option.Footer);
    for (const auto& [name, margin] : kMargins) {
        // A margin of 0 is a real one and passes the test.
        if (m_option.*margin >= 0) Write(kPageSetupKey, name, FixedNumberText(m_option.*margin, kMarginDecimals));
    }
}

int CIESetting::Get_PrintBGColor() const { return m_option.PrintBGColor; }
// Counts as a change even when the value is the same as before.
void CIESetting::Set_PrintBGColor(int on) { Change().PrintBGColor = on; }
int CIESetting::Get_DisableScriptDebugger() const { return m_option.DisableScriptDebugger; }
void CIESetting::Set_DisableScriptDebugger(int on) { Change().DisableScriptDebugger = on; }
int CIESetting::Get_DisplayErrorDialogOnEveryError() const { return m_option.DisplayErrorDialogOnEveryError; }
void CIESetting::Set_DisplayErrorDialogOnEveryError(int on) { Change().DisplayErrorDialogOnEveryError = on; }

// Points into this object's own text, so what it shows changes with the next Set_Header() or
// Load().
const wchar_t* CIESetting::Get_Header() const { return m_option.Header; }
void CIESetting::Set_Header(const wchar_t* text) {
    // Has to come before Change(): a null refused after it would leave the setting marked as
    // modified.
    RequireArgument(text);
    CopyText(Change().Header, text);
}

const wchar_t* CIESetting::Get_Footer() const { return m_option.Footer; }
void CIESetting::Set_Footer(const wchar_t* text) {
    RequireArgument(text);
    CopyText(Change().Footer, text);
}

// The right side of an assignment comes first, so a refused margin is no change.
double CIESetting::Get_MarginLeft() const { return m_option.MarginLeft; }
void CIESetting::Set_MarginLeft(double margin) { Change().MarginLeft = NonNegative(margin); }
double CIESetting::Get_MarginTop() const { return m_option.MarginTop; }
void CIESetting::Set_MarginTop(double margin) { Change().MarginTop = NonNegative(margin); }
double CIESetting::Get_MarginRight() const { return m_option.MarginRight; }
void CIESetting::Set_MarginRight(double margin) { Change().MarginRight = NonNegative(margin); }
double CIESetting::Get_MarginBottom() const { return m_option.MarginBottom; }
void CIESetting::Set_MarginBottom(double margin) { Change().MarginBottom = NonNegative(margin); }

_t_IEExtendedSettingOption::_t_IEExtendedSettingOption() = default;
_t_IEExtendedSettingOption::_t_IEExtendedSettingOption(const _t_IEExtendedSettingOption&) = default;
_t_IEExtendedSettingOption& _t_IEExtendedSettingOption::operator=(const _t_IEExtendedSettingOption&) = default;

CIEExtendedSetting::CIEExtendedSetting() { Load(); }
CIEExtendedSetting::CIEExtendedSetting(const CIEExtendedSetting&) = default;
CIEExtendedSetting& CIEExtendedSetting::operator=(const CIEExtendedSetting&) = default;
CIEExtendedSetting::~CIEExtendedSetting() = default;

int CIEExtendedSetting::IsModified() const { return m_modified; }

_t_IEExtendedSettingOption& CIEExtendedSetting::Change() {
    m_modified = 1;
    return m_option;
}

void CIEExtendedSetting::Load() {
    m_modified = 0;
    LoadScriptFlags(m_option);
}

void CIEExtendedSetting::Save() {
    // These are the same two registry values that CIESetting saves, so of two modified objects the
    // one saved last decides.
    if (std::exchange(m_modified, 0)) SaveScriptFlags(m_option);
}

int CIEExtendedSetting::Get_DisableScriptDebugger() const { return m_option.DisableScriptDebugger; }
void CIEExtendedSetting::Set_DisableScriptDebugger(int on) { Change().DisableScriptDebugger = on; }
int CIEExtendedSetting::Get_DisplayErrorDialogOnEveryError() const { return m_option.DisplayErrorDialogOnEveryError; }
void CIEExtendedSetting::Set_DisplayErrorDialogOnEveryError(int on) { Change().DisplayErrorDialogOnEveryError = on; }

}  // namespace zav::ornivex::printer
