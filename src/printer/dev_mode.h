#pragma once

#include <windows.h>

#include <vector>

#include "printer/spooler.h"

namespace zav::ornivex::printer {

/// The public part of a printer's current DEVMODE. False, with `devMode` as it was, when it cannot be read.
bool ReadPrinterDevMode(const wchar_t* printerName, DEVMODEW& devMode);

/// The size of the page in inches, as it is oriented.
double GetDevModePageWidth(const DEVMODEW& devMode);
double GetDevModePageHeight(const DEVMODEW& devMode);

/// Room for a whole DEVMODE of a printer, private part included, for its driver to fill.
class DriverDevMode {
public:
    /// `printerName` must outlive the object; `parent` owns the driver's dialogs.
    DriverDevMode(UniquePrinter printer, const wchar_t* printerName, HWND parent = nullptr);

    /// What the driver gave as the size; negative when it failed.
    LONG Size() const { return m_size; }
    const DEVMODEW& Get() const { return m_buffer.front(); }

    // Each gives the driver's answer: IDOK, IDCANCEL, or a negative value for a failure.
    LONG Fetch();
    LONG Prompt();
    LONG PromptForAdvancedSettings();

private:
    LONG AskDriver(DEVMODEW* output, DWORD mode) const;

    UniquePrinter m_printer;
    wchar_t* m_printerName;
    HWND m_parent;
    LONG m_size;
    std::vector<DEVMODEW> m_buffer;
};

}  // namespace zav::ornivex::printer
