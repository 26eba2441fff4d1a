#pragma once

#include <string>

namespace zav::ornivex::printer {

/// Lends a printer the place of the user's default printer, for as long as this object lives. Every conversion of the
/// user, in this process or another, shares one loan: the first borrower keeps the user's own choice and the last
/// gives it back, unless a program chose another printer meanwhile. A borrower that was killed counts as gone the next
/// time the loan changes hands; one that may not be opened, as an elevated one, once its id is free.
class DefaultPrinterScope {
public:
    /// Throws as CPrinterUtil::GetMyDefaultPrinter and SetMyDefaultPrinter do. So it fails for a user without a default
    /// printer, a state that Windows has no call to bring back. Throws prnUnknownError when the loan cannot be kept.
    explicit DefaultPrinterScope(const std::wstring& printerName);
    DefaultPrinterScope(const DefaultPrinterScope&) = delete;
    DefaultPrinterScope& operator=(const DefaultPrinterScope&) = delete;
    ~DefaultPrinterScope();
};

/// Whether `printerName` is the user's default printer now; false when the user has none.
bool IsDefaultPrinter(const std::wstring& printerName) noexcept;

}  // namespace zav::ornivex::printer
