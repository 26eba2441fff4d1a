/*
 * Looks up a printer's product record by name and answers questions about access to it. The
 * constructor tries the built-in name, and a later Initialize can replace the record.
 */
#include <zavprnlib/printer.h>

#include "core/errors.h"
#include "core/registry.h"
#include "printer/product_info_file.h"
#include "system/folders.h"

namespace zav::ornivex::printer {
namespace {

constexpr const wchar_t* kBuiltInPrinterName = L"Ornivex SDK 7";

}  // namespace

CPrinter::CPrinter() {
    try {
        Initialize(kBuiltInPrinterName);
    } catch (const CPrintException&) {
        // The client may have a printer of another name, which it passes to Initialize.
    }
}

CPrinter::CPrinter(const CPrinter&) = default;
CPrinter& CPrinter::operator=(const CPrinter&) = default;
CPrinter::~CPrinter() = default;

void CPrinter::Initialize(const wchar_t* name) {
    // A null name keeps the printer chosen before.
    if (!name) return;
    const auto loaded = LoadProductInfo(name);
    // The record is emptied before the error is raised, so after an unknown name the object no
    // longer describes the earlier printer.
    m_productInfo = loaded.value_or(ZAVPRODUCTINFO{});
    RequireArgument(loaded.has_value());
}

const ZAVPRODUCTINFO* CPrinter::GetProductInfo() const { return &m_productInfo; }

prnPrinterAccessResult CPrinter::GetPrinterAccessRights(prnPrinterAccessRights* rights) const {
    return CPrinterUtil::GetPrinterAccessRights(m_productInfo.printerName, rights);
}

int CPrinter::CheckRegistryAccessRights() const {
    return CheckRegistryKeyAccess(HKEY_LOCAL_MACHINE, MakeProductKeyPath().c_str());
}

}  // namespace zav::ornivex::printer
