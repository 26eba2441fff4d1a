#include "printer/default_printer_scope.h"

#include <zavprnlib/printer_util.h>

#include "printer/spooler.h"

namespace zav::ornivex::printer {

DefaultPrinterScope::DefaultPrinterScope(const std::wstring& printerName) {
    wchar_t previous[MAX_PATH];
    DWORD size = MAX_PATH;
    CPrinterUtil::GetMyDefaultPrinter(previous, &size);
    if (previous == printerName) return;

    m_toRestore = previous;
    CPrinterUtil::SetMyDefaultPrinter(printerName.c_str());
}

DefaultPrinterScope::~DefaultPrinterScope() {
    if (!m_toRestore.empty()) SetDefaultPrinterW(m_toRestore.c_str());
}

}  // namespace zav::ornivex::printer
