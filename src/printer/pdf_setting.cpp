/*
 * Keeps two copies of a printer's settings, m_saved as last read or written and m_working as
 * edited, and moves them between memory, the settings store and a flat record. Update fills both
 * from the store, Save writes the working copy, and Reset goes back without touching the store.
 */
#include <zavprnlib/pdf_setting.h>
#include <zavprnlib/printer_util.h>

#include <new>

#include "core/errors.h"
#include "printer/dev_mode.h"
#include "printer/new_setting.h"
#include "printer/record_texts.h"
#include "printer/settings_store.h"

namespace zav::ornivex::printer {

CPDFSetting* CPDFSetting::GetNewInstance(const ZAVPRODUCTINFO* productInfo) {
    return LoadNewSetting(new (std::nothrow) CPDFSetting{productInfo});
}

CPDFSetting::CPDFSetting(const ZAVPRODUCTINFO* productInfo) : m_productInfo{*NotNull(productInfo)} {}

// m_working is copied from m_saved, so the class has to declare m_saved first.
CPDFSetting::CPDFSetting(const ZAVPRODUCTINFO* productInfo, const PRIVATEDEVMODE* settings)
    : m_saved{*NotNull(settings)}, m_working{m_saved}, m_productInfo{*NotNull(productInfo)} {}

CPDFSetting::CPDFSetting(const FlatPDFSetting& flat) { DeSerialize(flat); }

CPDFSetting::CPDFSetting(const CPDFSetting&) = default;
CPDFSetting& CPDFSetting::operator=(const CPDFSetting&) = default;
CPDFSetting::~CPDFSetting() = default;

void CPDFSetting::ShowPropertiesDialog(HWND parent) {
    DriverDevMode devMode{UniquePrinter{OpenPrinterDriver()}, GetPrinterName(), parent};
    Require(devMode.Size() >= 0, prnUnknownError);
    const LONG answer = devMode.PromptForAdvancedSettings();
    // Update reads the store again and drops unsaved changes in m_working. After a cancel or a
    // failure they stay.
    if (answer >= 0 && answer != IDCANCEL) Update();
}

void CPDFSetting::Update() {
    if (!ReadSettingsStore(m_productInfo, m_saved)) {
        // A driver that is asked for its DEVMODE makes the store when it finds none.
        DEVMODEW unused;
        // The answer is ignored because the second read of the store decides.
        Attempt([&] { ReadPrinterDevMode(GetPrinterName(), unused); });
        Require(ReadSettingsStore(m_productInfo, m_saved), prnUnknownError);
    }
    m_working = m_saved;
}

void CPDFSetting::Reset() { m_working = m_saved; }

void CPDFSetting::Save() {
    // m_saved follows only after the write has succeeded, so a Reset after a failed Save still
    // gives the earlier settings.
    Require(WriteSettingsStore(m_productInfo, m_working), prnUnknownError);
    m_saved = m_working;
}

PRIVATEDEVMODE* CPDFSetting::GetData() { return &m_working; }

const PRIVATEDEVMODE* CPDFSetting::GetData() const { return &m_working; }

void CPDFSetting::Serialize(FlatPDFSetting& flat) const {
    flat.saved = m_saved;
    flat.working = m_working;
    flat.productInfo = m_productInfo;
}

void CPDFSetting::DeSerialize(const FlatPDFSetting& flat) {
    m_saved = flat.saved;
    m_working = flat.working;
    m_productInfo = flat.productInfo;
    // The getters hand these arrays out as C strings, so they need an end whatever the flat record
    // held.
    TerminateTexts(m_saved);
    TerminateTexts(m_working);
    TerminateTexts(m_productInfo);
}

HANDLE CPDFSetting::OpenPrinterDriver() const { return CPrinterUtil::OpenPrinterDriver(GetPrinterName()); }

const wchar_t* CPDFSetting::GetPrinterName() const { return m_productInfo.printerName; }

}  // namespace zav::ornivex::printer
