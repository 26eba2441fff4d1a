#include "printer/spooler.h"

#include <zavprnlib/printer_util.h>

#include "core/errors.h"

namespace zav::ornivex::printer {

SpoolerFunctions& Spooler() {
    static SpoolerFunctions functions;
    return functions;
}

PrinterConfiguration::PrinterConfiguration(const wchar_t* printerName)
    : m_printer{CPrinterUtil::OpenPrinterDriver(printerName)}, m_info{[this](BYTE* buffer, DWORD size, DWORD* needed) {
          return GetPrinterW(m_printer.Get(), 2, buffer, size, needed);
      }} {
    Require(m_info && m_info->pDevMode, prnUnknownError);
    // Writing the security descriptor back would take a right that the handle does not have.
    m_info->pSecurityDescriptor = nullptr;
}

DWORD PrinterConfiguration::Write() const {
    return SetPrinterW(m_printer.Get(), 2, reinterpret_cast<BYTE*>(m_info.Get()), 0) ? ERROR_SUCCESS : GetLastError();
}

}  // namespace zav::ornivex::printer
