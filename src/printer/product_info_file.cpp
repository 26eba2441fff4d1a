#include "printer/product_info_file.h"

#include <windows.h>

#include <shlwapi.h>

#include <cstring>

#include "core/registry.h"
#include "core/unicode.h"
#include "printer/record_texts.h"
#include "printer/scrambler.h"
#include "system/files.h"
#include "system/folders.h"

namespace zav::ornivex::printer {
namespace {

// A record must hold at least the fields that the library reads.
constexpr std::uint32_t kInterpretedSize = offsetof(ZAVPRODUCTINFO, reserved2);

std::wstring MakeOemKeyPath(const std::wstring& printerName) { return MakeProductKeyPath() + L"\\OEM\\" + printerName; }

std::optional<ZAVPRODUCTINFO> ReadProductInfoFile(const std::wstring& path) {
    ZAVPRODUCTINFO stored{};
    const DWORD length = ReadFileStart(path, &stored, sizeof stored);
    ScrambleSettingsData(&stored, sizeof stored);
    if (stored.signature != PRODUCTINFO_SIGNATURE || stored.size < kInterpretedSize || stored.size > length)
        return std::nullopt;

    ZAVPRODUCTINFO record{};
    std::memcpy(&record, &stored, stored.size);
    TerminateTexts(record);
    return record;
}

std::optional<ZAVPRODUCTINFO> ReadProductInfoFromRegistry(const std::wstring& printerName) {
    if (printerName.empty()) return std::nullopt;
    const auto path = ReadRegistryText(HKEY_LOCAL_MACHINE, MakeOemKeyPath(printerName).c_str(), L"DataFile");
    if (!path) return std::nullopt;
    const auto record = ReadProductInfoFile(*path);
    return record && record->printerName == printerName ? record : std::nullopt;
}

}  // namespace

std::optional<ZAVPRODUCTINFO> LoadProductInfo(const std::wstring& name) {
    const bool isDataFile = EqualsIgnoringCase(PathFindExtensionW(name.c_str()), L".rsc");
    return isDataFile ? ReadProductInfoFile(name) : ReadProductInfoFromRegistry(name);
}

}  // namespace zav::ornivex::printer
