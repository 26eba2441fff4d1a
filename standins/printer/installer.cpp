// Installs the product as its set-up program would.
#include <product_keys.h>
#include <windows.h>

#include <cstdio>

#include "printer/devmode.h"
#include "printer/product.h"
#include "printer/settings.h"
#include "support/files.h"
#include "support/text.h"

namespace standin {
namespace {

constexpr const wchar_t* kOtherPrinterName = L"Office Laser";
wchar_t driverName[] = L"Ornivex PDF Driver";

bool InstallDriver(std::wstring file) {
    wchar_t environment[] = L"Windows x64";
    DRIVER_INFO_3W driver{3, driverName, environment, file.data(), file.data(), file.data()};
    return AddPrinterDriverExW(nullptr, 3, reinterpret_cast<BYTE*>(&driver),
                               APD_COPY_ALL_FILES | APD_COPY_FROM_DIRECTORY);
}

bool InstallPrinter(std::wstring name) {
    wchar_t port[] = L"FILE:", processor[] = L"WinPrint", dataType[] = L"RAW";
    Block devMode = WholeDevMode(DefaultLayout(name.c_str()), settings::Defaults());
    PRINTER_INFO_2W printer{};
    printer.pPrinterName = name.data();
    printer.pPortName = port;
    printer.pDriverName = driverName;
    printer.pDevMode = reinterpret_cast<DEVMODEW*>(devMode.bytes.data());
    printer.pPrintProcessor = processor;
    printer.pDatatype = dataType;
    const HANDLE added = AddPrinterW(nullptr, 2, reinterpret_cast<BYTE*>(&printer));
    return added && ClosePrinter(added);
}

bool WriteProductInfo(const std::wstring& path) {
    using namespace product_info;
    Block info = Block::Zeroed(kSize);
    info.Set(kSignature, kSignatureValue);
    info.Set(kValidSize, kSize);
    info.Set(kPrinter, kPrinterName);
    info.Set(kVendor, kVendorName);
    info.Set(kCommunication, kCommunicationName);
    return WriteWholeFile(path, info.Scrambled(product_keys::kSettingsKey).bytes);
}

bool SetMachineValue(const std::wstring& key, const wchar_t* name, const std::wstring& text) {
    const auto size = static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t));
    return RegSetKeyValueW(HKEY_LOCAL_MACHINE, key.c_str(), name, REG_SZ, text.c_str(), size) == ERROR_SUCCESS;
}

bool Install(const std::wstring& folder) {
    const std::wstring productKey = std::wstring{L"Software\\"} + kVendorName + L'\\' + kProductName;
    const std::wstring dataFile = folder + L"\\product.rsc";
    return InstallDriver(folder + L'\\' + Wide(kDriverFile)) && InstallPrinter(kPrinterName) &&
           InstallPrinter(kOtherPrinterName) && SetDefaultPrinterW(kOtherPrinterName) && WriteProductInfo(dataFile) &&
           SetMachineValue(productKey, L"ProgramPath", folder) &&
           SetMachineValue(productKey, L"ProgramPath64", folder) &&
           SetMachineValue(productKey + L"\\OEM\\" + kPrinterName, L"DataFile", dataFile);
}

}  // namespace
}  // namespace standin

int main() {
    if (standin::Install(L"C:\\Program Files\\Zavitek\\Quillharbor7")) return 0;
    std::fprintf(stderr, "The printer could not be installed: error %lu\n", GetLastError());
    return 1;
}
