#include "printer/installed_printer.h"
#include "printer/scrambler.h"
#include "support/record_bytes.h"

namespace zav::ornivex::printer::test {
namespace {

ZAVPRODUCTINFO Record(std::uint32_t size = sizeof(ZAVPRODUCTINFO), std::uint32_t signature = 0xE71CDF20) {
    auto record = FilledWith<ZAVPRODUCTINFO>('x');
    record.signature = signature;
    record.size = size;
    std::wcscpy(record.printerName, L"Branded");
    return record;
}

std::wstring WriteDataFile(const wchar_t* name, ZAVPRODUCTINFO record, std::size_t length = sizeof(ZAVPRODUCTINFO)) {
    ScrambleSettingsData(&record, sizeof record);
    return WriteTestFile(name, BytesOf(record).substr(0, length));
}

void RegisterPrinter(const std::wstring& name, const std::wstring& dataFile) {
    SetRegistryText(HKEY_LOCAL_MACHINE, kProductKey + L"\\OEM\\" + name, L"DataFile", dataFile);
}

TEST(ProductInfo, TheInstalledPrinterLoadsByItselfAndAMissingOneLeavesZeros) {
    CPrinter printer;
    printer.Initialize(nullptr);
    printer.Initialize(printer.GetProductInfo()->printerName);
    EXPECT_STREQ(printer.GetProductInfo()->printerName, kPdfPrinter);
    EXPECT_STREQ(printer.GetProductInfo()->vendorName, L"Zavitek");
    EXPECT_STREQ(printer.GetProductInfo()->communicationName, L"ZAVOrnivex7");
    EXPECT_EQ(printer.GetPrinterAccessRights(nullptr), prnAccessSuccess);
    EXPECT_EQ(printer.CheckRegistryAccessRights(), 1);

    RegisterPrinter(kPdfPrinter, TestPath(L"gone.rsc"));
    EXPECT_TRUE(BytesOf(*CPrinter{}.GetProductInfo()) == BytesOf(ZAVPRODUCTINFO{}));
}

TEST(ProductInfo, ADataFileGivesItsValidBytesWithTerminatedTexts) {
    const std::wstring path = WriteDataFile(L"Product.RSC", Record(6000), 6100);
    RegisterPrinter(L"Branded", path);
    for (const wchar_t* name : {path.c_str(), L"Branded"}) {
        CPrinter printer;
        printer.Initialize(name);
        const ZAVPRODUCTINFO& loaded = *printer.GetProductInfo();
        EXPECT_STREQ(loaded.printerName, L"Branded");
        EXPECT_EQ(std::wcslen(loaded.vendorName), 255u);
        EXPECT_EQ(std::wcslen(loaded.communicationName), 255u);
        EXPECT_EQ(BytesOf(loaded).substr(5999), 'x' + std::string(728, '\0'));
    }
}

TEST(ProductInfo, ADamagedFileOrAWrongNameThrowsAndLeavesZeros) {
    RegisterPrinter(L"Branded", WriteDataFile(L"sound.rsc", Record()));
    const std::wstring names[] = {
        WriteDataFile(L"signature.rsc", Record(6728, 0xE71CDF21)),
        WriteDataFile(L"oversize.rsc", Record(6729)),
        WriteDataFile(L"headless.rsc", Record(offsetof(ZAVPRODUCTINFO, reserved2) - 1)),
        WriteDataFile(L"sizeless.rsc", Record(0)),
        WriteDataFile(L"short.rsc", Record(), 6727),
        WriteDataFile(L"empty.rsc", Record(), 0),
        WriteDataFile(L"taken for a printer name.dat", Record()),
        WriteTestFile(L"unscrambled.rsc", BytesOf(Record())),
        TestPath(L"missing.rsc"),
        L"BRANDED",
        L"Unknown",
        L"",
    };
    for (const std::wstring& name : names) {
        CPrinter printer;
        EXPECT_EQ(ThrownCode([&] { printer.Initialize(name.c_str()); }), prnInvalidParameter) << Utf8(name);
        EXPECT_TRUE(BytesOf(*printer.GetProductInfo()) == BytesOf(ZAVPRODUCTINFO{})) << Utf8(name);
    }
}

}  // namespace
}  // namespace zav::ornivex::printer::test
