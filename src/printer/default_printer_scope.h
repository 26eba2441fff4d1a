#pragma once

#include <string>

namespace zav::ornivex::printer {

/// Makes a printer the user's default printer, and puts the previous one back at the end of its scope.
class DefaultPrinterScope {
public:
    /// Throws as CPrinterUtil::GetMyDefaultPrinter and SetMyDefaultPrinter do. So it fails for a user without a default
    /// printer, a state that Windows has no call to bring back.
    explicit DefaultPrinterScope(const std::wstring& printerName);
    DefaultPrinterScope(const DefaultPrinterScope&) = delete;
    DefaultPrinterScope& operator=(const DefaultPrinterScope&) = delete;
    ~DefaultPrinterScope();

private:
    std::wstring m_toRestore;
};

}  // namespace zav::ornivex::printer
