#include "printer/dev_mode.h"

#include <zavprnlib/printer_util.h>

#include <algorithm>
#include <utility>

namespace zav::ornivex::printer {
namespace {

double ToInches(short tenthsOfMillimeters) { return CPrinterUtil::MillimetersToInches(tenthsOfMillimeters / 10.0); }

bool IsPortrait(const DEVMODEW& devMode) { return devMode.dmOrientation == DMORIENT_PORTRAIT; }

}  // namespace

bool ReadPrinterDevMode(const wchar_t* printerName, DEVMODEW& devMode) {
    HANDLE printer = nullptr;
    if (!OpenPrinterW(SpoolerText(printerName), &printer, nullptr)) return false;
    DriverDevMode current{UniquePrinter{printer}, printerName};
    if (current.Size() <= 0 || current.Fetch() < 0) return false;
    devMode = current.Get();
    return true;
}

double GetDevModePageWidth(const DEVMODEW& devMode) {
    return ToInches(IsPortrait(devMode) ? devMode.dmPaperWidth : devMode.dmPaperLength);
}

double GetDevModePageHeight(const DEVMODEW& devMode) {
    return ToInches(IsPortrait(devMode) ? devMode.dmPaperLength : devMode.dmPaperWidth);
}

DriverDevMode::DriverDevMode(UniquePrinter printer, const wchar_t* printerName, HWND parent)
    : m_printer{std::move(printer)},
      m_printerName{SpoolerText(printerName)},
      m_parent{parent},
      m_size{AskDriver(nullptr, 0)},
      m_buffer(std::max(m_size, 0L) / sizeof(DEVMODEW) + 1) {}

LONG DriverDevMode::Fetch() { return AskDriver(m_buffer.data(), DM_OUT_BUFFER); }

LONG DriverDevMode::Prompt() { return AskDriver(m_buffer.data(), DM_IN_PROMPT | DM_OUT_BUFFER); }

LONG DriverDevMode::PromptForAdvancedSettings() {
    return Spooler().advancedDocumentProperties(m_parent, m_printer.Get(), m_printerName, m_buffer.data(), nullptr);
}

LONG DriverDevMode::AskDriver(DEVMODEW* output, DWORD mode) const {
    return DocumentPropertiesW(m_parent, m_printer.Get(), m_printerName, output, nullptr, mode);
}

}  // namespace zav::ornivex::printer
