#include "printer/settings_store.h"

#include <windows.h>

#include <algorithm>
#include <array>
#include <string>

#include "core/registry.h"
#include "core/text.h"
#include "printer/record_texts.h"
#include "printer/scrambler.h"
#include "system/session.h"

namespace zav::ornivex::printer {
namespace {

constexpr std::size_t kOlderFormatSize = offsetof(PRIVATEDEVMODE, standard);

struct Section {
    template <class Fields>
    Section(const wchar_t* name, Fields& fields) : valueName{name}, data{&fields}, size{sizeof fields} {}

    const wchar_t* valueName;
    void* data;
    DWORD size;
};

// In the order of writing.
std::array<Section, 13> SectionsOf(PRIVATEDEVMODE& record) {
    return {{
        {L"DriverExtraHeader", record.header},
        {L"DriverExtraFont", record.font},
        {L"DriverExtraImage", record.image},
        {L"DriverExtraSecurity", record.security},
        {L"DriverExtraWatermark", record.watermarks},
        {L"DriverExtraStamp", record.stamps},
        {L"DriverExtraMetaData2", record.metaData},
        {L"DriverExtraMetaData", record.shortMetaData},
        {L"DriverExtraFolder", record.folder},
        {L"DriverExtraUi", record.ui},
        {L"DriverExtraViewer", record.viewer},
        {L"DriverExtraSignature", record.signature},
        {L"DriverExtraStandard", record.standard},
    }};
}

std::wstring MakeSettingsKeyPath(const ZAVPRODUCTINFO& productInfo) {
    return std::wstring{L"Software\\"}
        .append(FieldText(productInfo.vendorName))
        .append(L"\\")
        .append(FieldText(productInfo.printerName));
}

template <class To, class From>
void ConvertMetaData(To& to, const From& from) {
    to.flags = from.flags;
    CopyText(to.creator, FieldText(from.creator));
    CopyText(to.title, FieldText(from.title));
    CopyText(to.author, FieldText(from.author));
    CopyText(to.subject, FieldText(from.subject));
    CopyText(to.keywords, FieldText(from.keywords));
}

bool Verify(bool condition, const wchar_t* complaint) {
    // Where nobody can answer it, the box would wait for ever.
    if (!condition && HasInteractiveDesktop()) MessageBoxW(nullptr, complaint, L"Debug", MB_ICONERROR);
    return condition;
}

bool IsValid(const PRIVATEDEVMODE::Header& header) {
    return header.signature == PRIVATEDEVMODE_SIGNATURE &&
           (header.size == sizeof(PRIVATEDEVMODE) || header.size == kOlderFormatSize);
}

}  // namespace

bool ReadSettingsStore(const ZAVPRODUCTINFO& productInfo, PRIVATEDEVMODE& settings) {
    if (!Verify(productInfo.signature == PRODUCTINFO_SIGNATURE, L"!PRODUCTINFO_SIGNATURE")) return false;
    if (!Verify(productInfo.size <= sizeof productInfo, L"!sizeof(ZAVPRODUCTINFO)")) return false;

    const UniqueKey key = OpenRegistryKey(HKEY_CURRENT_USER, MakeSettingsKeyPath(productInfo).c_str(), KEY_READ);
    PRIVATEDEVMODE record{};
    bool hasStandard = true;
    bool hasMetaData = true;
    for (const auto& [valueName, data, size] : SectionsOf(record)) {
        // A short value counts as missing: what it lacks would descramble into noise.
        if (ReadRegistryBinary(key, valueName, data, size) == size) continue;
        if (data == &record.standard) {
            hasStandard = false;
        } else if (data == &record.metaData) {
            hasMetaData = false;
        } else {
            return false;
        }
    }
    ScrambleSettingsData(&record, sizeof record);
    if (!IsValid(record.header)) return false;

    // Descrambling has filled the sections that the older format lacks with noise.
    if (!hasStandard) record.standard = {};
    if (!hasMetaData) ConvertMetaData(record.metaData, record.shortMetaData);
    TerminateTexts(record);
    settings = record;
    return true;
}

bool WriteSettingsStore(const ZAVPRODUCTINFO& productInfo, const PRIVATEDEVMODE& settings) {
    if (productInfo.signature != PRODUCTINFO_SIGNATURE) return false;

    PRIVATEDEVMODE record = settings;
    ConvertMetaData(record.shortMetaData, record.metaData);
    ScrambleSettingsData(&record, sizeof record);

    const std::wstring key = MakeSettingsKeyPath(productInfo);
    return std::ranges::all_of(SectionsOf(record), [&](const Section& section) {
        return WriteRegistryBinary(HKEY_CURRENT_USER, key.c_str(), section.valueName, section.data, section.size, true);
    });
}

}  // namespace zav::ornivex::printer
