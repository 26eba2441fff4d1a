#include "printer/settings.h"

#include <product_keys.h>
#include <windows.h>

#include <map>
#include <vector>

#include "printer/product.h"
#include "support/text.h"

namespace standin::settings {
namespace {

constexpr std::uint32_t kSignatureValue = 0xE71EDF20;
constexpr std::size_t kOlderSize = 10820;
constexpr std::uint32_t kMetaDataOn = 1 << 6;

constexpr NumberField kSignature{0};
constexpr NumberField kRecordSize{4};
constexpr NumberField kMetaDataFlags{13976};
constexpr TextField kTitle{16028, 1024};

struct Section {
    const wchar_t* value;
    std::size_t offset;
    DWORD size;
};

constexpr Section kSections[] = {
    {L"DriverExtraHeader", 0, 12},           {L"DriverExtraFont", 12, 4},
    {L"DriverExtraImage", 16, 16},           {L"DriverExtraSecurity", 32, 144},
    {L"DriverExtraWatermark", 176, 4512},    {L"DriverExtraStamp", 4688, 2208},
    {L"DriverExtraMetaData", 6896, 1540},    {L"DriverExtraFolder", 8436, 524},
    {L"DriverExtraSignature", 8960, 1832},   {L"DriverExtraUi", 10792, 4},
    {L"DriverExtraViewer", 10796, 24},       {L"DriverExtraStandard", 10820, 3156},
    {L"DriverExtraMetaData2", 13976, 10244},
};

struct NamedNumber {
    NumberField field;
    std::uint32_t initial;
};

const std::map<std::string_view, NamedNumber> kNumbers{
    {"font-flags", {{12}, 3}},
    {"image-quality", {{20}, 85}},
    {"image-resolution", {{24}, 300}},
    {"security-flags", {kSecurityFlags, 0}},
    {"encryption", {kEncryption, 1}},
    {"permissions", {kPermissions, 0xFFFFFFFC}},
    {"signature-zoom", {{10252}, 100}},
    {"ui-flags", {{10792}, 7}},
    {"viewer-panel", {{10800}, 0}},
    {"standard-flags", {{10820}, 0}},
    {"metadata-flags", {kMetaDataFlags, 0}},
};

const std::map<std::string_view, TextField> kTexts{
    {"owner-password", kOwnerPassword}, {"user-password", kUserPassword}, {"watermark-text", {252, 512}},
    {"stamp-file", {4692, 260}},        {"short-title", {7156, 128}},     {"output-folder", {8440, 260}},
    {"digital-id-file", {8964, 260}},   {"cmyk-profile", {11344, 260}},   {"title", kTitle},
    {"author", {18076, 1024}},          {"keywords", {22172, 1024}},
};

std::wstring StoreKey() { return std::wstring{L"Software\\"} + kVendorName + L'\\' + kPrinterName; }

}  // namespace

Block Defaults() {
    Block settings = Block::Zeroed(kSize);
    settings.Set(kSignature, kSignatureValue);
    settings.Set(kRecordSize, kSize);
    for (const auto& [name, number] : kNumbers) settings.Set(number.field, number.initial);
    for (std::size_t i = 0; i < 4; ++i) {
        const std::size_t watermark = 176 + 1128 * i, stamp = 4688 + 552 * i;
        const NumberField fontSize{watermark + 8}, opacity{watermark + 1104}, zoom{stamp + 524};
        const TextField fontName{watermark + 12, 32};
        settings.Set(fontSize, 72);
        settings.Set(fontName, L"Arial");
        settings.Set(opacity, 50);
        settings.Set(zoom, 100);
    }
    return settings;
}

bool IsValid(const Block& settings) {
    const std::size_t size = settings.Get(kRecordSize);
    return settings.Get(kSignature) == kSignatureValue && (size == kSize || size == kOlderSize);
}

std::optional<Block> ReadStore() {
    Block stored = Block::Zeroed(kSize);
    std::vector<Section> missing;
    for (const Section& section : kSections) {
        DWORD size = section.size;
        const LSTATUS status = RegGetValueW(HKEY_CURRENT_USER, StoreKey().c_str(), section.value, RRF_RT_REG_BINARY,
                                            nullptr, &stored.bytes[section.offset], &size);
        if (status == ERROR_FILE_NOT_FOUND && section.offset >= kOlderSize) {
            missing.push_back(section);
        } else if (status != ERROR_SUCCESS || size != section.size) {
            return std::nullopt;
        }
    }
    Block settings = stored.Scrambled(product_keys::kSettingsKey);
    for (const Section& section : missing) settings.bytes.replace(section.offset, section.size, section.size, '\0');
    if (!IsValid(settings)) return std::nullopt;
    return settings;
}

void WriteStore(const Block& settings) {
    const Block stored = settings.Scrambled(product_keys::kSettingsKey);
    for (const Section& section : kSections) {
        RegSetKeyValueW(HKEY_CURRENT_USER, StoreKey().c_str(), section.value, REG_BINARY, &stored.bytes[section.offset],
                        section.size);
    }
}

std::optional<std::wstring> Title(const Block& settings) {
    if (!(settings.Get(kMetaDataFlags) & kMetaDataOn)) return std::nullopt;
    return settings.Get(kTitle);
}

std::string Describe(const Block& settings) {
    std::string lines;
    const auto add = [&](std::string_view name, const std::string& value) {
        lines += "\nsetting " + std::string{name} + ' ' + value;
    };
    for (const auto& [name, number] : kNumbers) add(name, std::to_string(settings.Get(number.field)));
    for (const auto& [name, field] : kTexts) add(name, Utf8(settings.Get(field)));
    return lines.substr(1);
}

void Choose(Block& settings, std::string_view name, const std::string& value) {
    if (kTexts.contains(name)) {
        settings.Set(kTexts.at(name), Wide(value));
    } else {
        settings.Set(kNumbers.at(name).field, std::stoul(value, nullptr, 0));
    }
}

}  // namespace standin::settings
