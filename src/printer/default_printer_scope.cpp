#include "printer/default_printer_scope.h"

#include <zavprnlib/printer_util.h>

#include <utility>

#include "printer/spooler.h"

namespace zav::ornivex::printer {
namespace {

// Empty when the user has none.
std::wstring DefaultPrinterName() {
    DWORD size = 0;
    GetDefaultPrinterW(nullptr, &size);
    if (size == 0) return {};
    std::vector<wchar_t> name(size);
    CPrinterUtil::GetMyDefaultPrinter(name.data(), &size);
    return name.data();
}

}  // namespace

DefaultPrinterScope::DefaultPrinterScope(const std::wstring& printerName) {
    std::wstring previous = DefaultPrinterName();
    if (previous == printerName) return;
    CPrinterUtil::SetMyDefaultPrinter(printerName.c_str());
    m_toRestore = std::move(previous);
}

DefaultPrinterScope::~DefaultPrinterScope() {
    if (!m_toRestore.empty()) SetDefaultPrinterW(m_toRestore.c_str());
}

}  // namespace zav::ornivex::printer
