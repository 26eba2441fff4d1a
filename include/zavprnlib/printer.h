#pragma once

#include "export.h"
#include "printer_util.h"
#include "product_info.h"

namespace zav::ornivex::printer {

/// The installed PDF printer: the source of the product information that jobs and settings are made from.
class ZAVPRN_API CPrinter {
public:
    /// Loads the record of the printer "Ornivex SDK 7". When that fails the record is all zeros.
    CPrinter();
    CPrinter(const CPrinter& other);
    CPrinter& operator=(const CPrinter& other);
    virtual ~CPrinter();

    /// Loads the record of a printer name, or that in a data file when `name` ends in ".rsc". A failure zeroes the
    /// record and throws CPrintException with prnInvalidParameter. Null changes nothing.
    void Initialize(const wchar_t* name);

    const ZAVPRODUCTINFO* GetProductInfo() const;

    prnPrinterAccessResult GetPrinterAccessRights(prnPrinterAccessRights* rights) const;
    /// 1 when the caller may read and write the product's key under HKEY_LOCAL_MACHINE, else 0.
    int CheckRegistryAccessRights() const;

private:
    ZAVPRODUCTINFO m_productInfo{};
};

}  // namespace zav::ornivex::printer
