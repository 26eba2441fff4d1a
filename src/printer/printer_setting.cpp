#include <zavprnlib/printer_setting.h>
#include <zavprnlib/printer_util.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <new>

#include "core/errors.h"
#include "printer/dev_mode.h"
#include "printer/new_setting.h"
#include "printer/spooler.h"

namespace zav::ornivex::printer {
namespace {

constexpr UINT kBroadcastTimeoutMs = 1000;

DWORD PublicSize(const DEVMODEW& devMode) {
    const DWORD size = devMode.dmSize + devMode.dmDriverExtra;
    return size == 0 || size > sizeof devMode ? sizeof devMode : size;
}

void SendDevModeChange(const wchar_t* printerName) {
    SendMessageTimeoutW(HWND_BROADCAST, WM_DEVMODECHANGE, 0, reinterpret_cast<LPARAM>(printerName), SMTO_ABORTIFHUNG,
                        kBroadcastTimeoutMs, nullptr);
}

DWORD WriteLayout(const wchar_t* printerName, DEVMODEW layout) {
    const PrinterConfiguration configuration{printerName};
    DEVMODEW& stored = *configuration->pDevMode;
    // The stored record keeps its own extent, and the fields that were valid in it stay valid.
    layout.dmSize = stored.dmSize;
    layout.dmDriverExtra = stored.dmDriverExtra;
    layout.dmFields |= stored.dmFields;
    CPrinterSetting::CopyDevMode(&stored, &layout);
    return configuration.Write();
}

}  // namespace

CPrinterSetting* CPrinterSetting::GetNewInstance(const ZAVPRODUCTINFO* productInfo) {
    return LoadNewSetting(new (std::nothrow) CPrinterSetting{productInfo});
}

CPrinterSetting::CPrinterSetting(const ZAVPRODUCTINFO* productInfo) : CPDFSetting{productInfo} {}

CPrinterSetting::CPrinterSetting(const CPrinterSetting&) = default;
CPrinterSetting& CPrinterSetting::operator=(const CPrinterSetting&) = default;
CPrinterSetting::~CPrinterSetting() = default;

void CPrinterSetting::ShowPropertiesDialog(HWND parent) {
    DriverDevMode devMode{UniquePrinter{OpenPrinterDriver()}, GetPrinterName(), parent};
    Require(devMode.Size() >= 0, prnUnknownError);
    const LONG answer = devMode.Prompt();
    if (answer < 0 || answer == IDCANCEL) return;
    CopyDevMode(&m_workingLayout, &devMode.Get());
    CPDFSetting::Update();
    SendDevModeChange(GetPrinterName());
}

void CPrinterSetting::Update() {
    CPDFSetting::Update();
    GetDevMode(&m_savedLayout);
    m_savedLayout.dmFields = 0;
    m_workingLayout = m_savedLayout;
}

void CPrinterSetting::Reset() {
    CPDFSetting::Reset();
    m_workingLayout = m_savedLayout;
}

void CPrinterSetting::Save() {
    CPDFSetting::Save();
    if (m_workingLayout.dmFields != 0) SetDevMode(&m_workingLayout, false);
    m_workingLayout.dmFields = 0;
    m_savedLayout = m_workingLayout;
}

long CPrinterSetting::Get_LayoutPaperSize() const {
    return std::max<long>(m_workingLayout.dmPaperSize, DMPAPER_LETTER);
}

void CPrinterSetting::Set_LayoutPaperSize(long paper) {
    m_workingLayout.dmPaperSize = static_cast<short>(InRange(paper, 1, SHRT_MAX));
    m_workingLayout.dmFields |= DM_PAPERSIZE;
}

prnPaperOrientation CPrinterSetting::Get_LayoutPaperOrientation() const {
    return m_workingLayout.dmOrientation == DMORIENT_LANDSCAPE ? prnOrientationLandscape : prnOrientationPortrait;
}

void CPrinterSetting::Set_LayoutPaperOrientation(prnPaperOrientation value) {
    RequireArgument(value == prnOrientationPortrait || value == prnOrientationLandscape);
    m_workingLayout.dmOrientation = value == prnOrientationLandscape ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
    m_workingLayout.dmFields |= DM_ORIENTATION;
}

long CPrinterSetting::Get_LayoutGraphicResolution() const { return m_workingLayout.dmPrintQuality; }

void CPrinterSetting::Set_LayoutGraphicResolution(long dpi) {
    m_workingLayout.dmPrintQuality = m_workingLayout.dmYResolution = static_cast<short>(InRange(dpi, 72, 2400));
    m_workingLayout.dmFields |= DM_PRINTQUALITY | DM_YRESOLUTION;
}

long CPrinterSetting::Get_LayoutScaling() const { return m_workingLayout.dmScale; }

void CPrinterSetting::Set_LayoutScaling(long percent) {
    m_workingLayout.dmScale = static_cast<short>(InRange(percent, 1, 1000));
    m_workingLayout.dmFields |= DM_SCALE;
}

prnPrintColorType CPrinterSetting::Get_LayoutPrintColorType() const {
    return m_workingLayout.dmColor == DMCOLOR_MONOCHROME ? prnPrintMonochrome : prnPrintColor;
}

void CPrinterSetting::Set_LayoutPrintColorType(prnPrintColorType value) {
    RequireArgument(value == prnPrintColor || value == prnPrintMonochrome);
    m_workingLayout.dmColor = value == prnPrintMonochrome ? DMCOLOR_MONOCHROME : DMCOLOR_COLOR;
    m_workingLayout.dmFields |= DM_COLOR;
}

void CPrinterSetting::CreatePaper(const wchar_t* name, double widthInches, double heightInches) {
    CPrinterUtil::AddPaperForm(GetPrinterName(), name, widthInches, heightInches);
}

void CPrinterSetting::DeletePaper(const wchar_t* name) { CPrinterUtil::DeletePaperForm(GetPrinterName(), name); }

long CPrinterSetting::GetPaperSize(const wchar_t* name) const {
    return CPrinterUtil::GetPaperSize(GetPrinterName(), name);
}

void CPrinterSetting::GetPaperName(long paper, wchar_t* buffer, DWORD* size) const {
    CPrinterUtil::GetPaperName(GetPrinterName(), paper, buffer, size);
}

int CPrinterSetting::IsPaperAvailable(const wchar_t* name) const {
    return Attempt([&] { GetPaperSize(name); });
}

void CPrinterSetting::GetMyDefaultPrinter(wchar_t* buffer, DWORD* size) const {
    CPrinterUtil::GetMyDefaultPrinter(buffer, size);
}

void CPrinterSetting::SetMyDefaultPrinter(const wchar_t* name) { CPrinterUtil::SetMyDefaultPrinter(name); }

DWORD CPrinterSetting::CopyDevMode(DEVMODEW* destination, const DEVMODEW* source) {
    const DWORD size = std::min(PublicSize(*NotNull(destination)), PublicSize(*NotNull(source)));
    std::memmove(destination, source, size);
    return size;
}

int CPrinterSetting::CompareDevMode(const DEVMODEW* first, const DEVMODEW* second) {
    return NotNull(first)->dmColor == NotNull(second)->dmColor ? 0 : -1;
}

void CPrinterSetting::GetDevMode(DEVMODEW* devMode) const {
    DEVMODEW current;
    const bool read = ValueOr(false, [&] { return ReadPrinterDevMode(GetPrinterName(), current); });
    Require(read && current.dmSize <= sizeof current, prnUnknownError);
    CopyDevMode(devMode, &current);
}

void CPrinterSetting::SetDevMode(const DEVMODEW* devMode, int broadcast) {
    const DWORD error = ValueOr(ERROR_GEN_FAILURE, [&] { return WriteLayout(GetPrinterName(), *NotNull(devMode)); });
    Require(error == ERROR_SUCCESS || error == ERROR_ACCESS_DENIED, prnUnknownError);
    if (broadcast) SendDevModeChange(GetPrinterName());
}

}  // namespace zav::ornivex::printer
