#include <zavprnlib/pdf_setting.h>

#include "support/record_bytes.h"
#include "support/testing.h"

namespace zav::ornivex::printer::test {
namespace {

// The watermark and the stamp that the tables use, and where they begin.
constexpr long kIndex = 2;
constexpr std::size_t kWatermark = 176 + 1128 * kIndex;
constexpr std::size_t kStamp = 4688 + 552 * kIndex;

template <class Value>
struct Accessors {
    template <class Type>
    Accessors(const char* option, Type (CPDFSetting::*getter)() const, void (CPDFSetting::*setter)(Type))
        : name{option},
          get{[=](const CPDFSetting& setting) { return static_cast<Value>((setting.*getter)()); }},
          set{[=](CPDFSetting& setting, Value value) { (setting.*setter)(static_cast<Type>(value)); }} {}

    template <class Type>
    Accessors(const char* option, Type (CPDFSetting::*getter)(long) const, void (CPDFSetting::*setter)(long, Type))
        : name{option},
          get{[=](const CPDFSetting& setting) { return static_cast<Value>((setting.*getter)(kIndex)); }},
          set{[=](CPDFSetting& setting, Value value) { (setting.*setter)(kIndex, static_cast<Type>(value)); }} {}

    const char* name;
    std::function<Value(const CPDFSetting&)> get;
    std::function<void(CPDFSetting&, Value)> set;
};

#define OPTION(Name) \
    { #Name, &CPDFSetting::Get_##Name, &CPDFSetting::Set_##Name }

CPDFSetting SettingFilledWith(int filler) {
    const ZAVPRODUCTINFO info{};
    const auto record = FilledWith<PRIVATEDEVMODE>(filler);
    return {&info, &record};
}

// On a record of zeros and on one of ones, `value` must change nothing but the bits of `mask`, and read back.
void ExpectStored(const Accessors<long>& option, long value, std::size_t offset, std::uint32_t mask,
                  std::uint32_t bits) {
    for (const int filler : {0x00, 0xFF}) {
        CPDFSetting setting = SettingFilledWith(filler);
        std::string expected = BytesOf(*setting.GetData());
        PutAt(expected, offset, (ValueAt<std::uint32_t>(expected, offset) & ~mask) | bits);
        option.set(setting, value);
        EXPECT_TRUE(BytesOf(*setting.GetData()) == expected) << option.name << ' ' << value;
        EXPECT_EQ(option.get(setting), value) << option.name;
    }
}

template <class Value>
void ExpectRefused(const Accessors<Value>& option, std::type_identity_t<Value> value, int filler = 1) {
    CPDFSetting setting = SettingFilledWith(filler);
    EXPECT_EQ(ThrownCode([&] { option.set(setting, value); }), prnInvalidParameter) << option.name;
    EXPECT_TRUE(BytesOf(*setting.GetData()) == BytesOf(FilledWith<PRIVATEDEVMODE>(filler))) << option.name;
}

TEST(PdfSettingAccessors, AFlagIsOneBit) {
    const struct {
        Accessors<long> option;
        std::size_t offset;
        int bit;
        bool inverted;
    } flags[] = {
        {OPTION(FontEmbedAsType0), 12, 2},
        {OPTION(ImageDownsizing), 16, 18},
        {OPTION(Security), 32, 26},
        {OPTION(Watermark), kWatermark, 20},
        {OPTION(WatermarkFirstPageOnly), kWatermark, 21, true},
        {OPTION(WatermarkOutlineOnly), kWatermark, 22, true},
        {OPTION(Stamp), kStamp, 8},
        {OPTION(StampFirstPageOnly), kStamp, 9, true},
        {OPTION(FolderRememberOutputPath), 8436, 17},
        {OPTION(Signature), 8960, 24},
        {OPTION(SignatureImage), 8960, 25},
        {OPTION(UiAlerts), 10792, 0, true},
        {OPTION(UiFileDialog), 10792, 1, true},
        {OPTION(UiPropertiesDialog), 10792, 2, true},
        {OPTION(ViewerHideMenuBar), 10816, 0},
        {OPTION(ViewerHideToolBar), 10816, 1},
        {OPTION(ViewerHideWinControls), 10816, 2},
        {OPTION(MetaData), 13976, 6},
    };
    for (const auto& [option, offset, bit, inverted] : flags) {
        const std::uint32_t mask = 1u << bit;
        ExpectStored(option, 1, offset, mask, inverted ? 0 : mask);
        ExpectStored(option, 0, offset, mask, inverted ? mask : 0);
        CPDFSetting setting = SettingFilledWith(0);
        option.set(setting, -2);
        EXPECT_EQ(option.get(setting), 1) << option.name;
    }
}

TEST(PdfSettingAccessors, AChoiceIsAPatternOfBits) {
    const struct {
        Accessors<long> option;
        std::size_t offset;
        std::uint32_t mask;
        std::vector<std::uint32_t> patterns;
        long allOnesReadAs;
    } choices[] = {
        {OPTION(FontEmbedding), 12, 3, {0, 3, 1}, 1},
        {OPTION(FontSubstitution), 12, 0x18, {0, 8, 0x10}},
        {OPTION(ImageCompression), 28, ~0u, {1, 0, 2}, 1},
        {OPTION(SecurityEncryption), 36, ~0u, {0, 1}},
        {OPTION(WatermarkHPosition), kWatermark + 1108, 0x300, {0, 0x100, 0x200}},
        {OPTION(WatermarkVPosition), kWatermark + 1108, 0xC00, {0, 0x400, 0x800}},
        {OPTION(WatermarkZOrder), kWatermark + 1108, 0x3000, {0, 0x1000}},
        {OPTION(WatermarkTextAlignment), kWatermark + 1108, 0xC000, {0, 0x4000, 0x8000}},
        {OPTION(StampHPosition), kStamp + 532, 3, {0, 1, 2}},
        {OPTION(StampVPosition), kStamp + 532, 0xC, {0, 4, 8}},
        {OPTION(StampZOrder), kStamp + 532, 0x30, {0, 0x10}},
        {OPTION(FolderDefaultOutputPath), 8436, 0x18000, {0, 0x10000, 0x8000}, 2},
        {OPTION(ViewerPanel), 10800, ~0u, {0, 1, 2, 3, 4}},
        {OPTION(ViewerPageLayout), 10804, ~0u, {0, 1, 2, 3, 4}},
        {OPTION(ViewerMagnification), 10808, ~0u, {0, 1, 2, 3}},
        {OPTION(ViewerPrintScaling), 10812, ~0u, {0, 1}},
    };
    for (const auto& [option, offset, mask, patterns, allOnesReadAs] : choices) {
        for (long value = 0; value < std::ssize(patterns); ++value)
            ExpectStored(option, value, offset, mask, patterns[value]);
        ExpectRefused(option, -1);
        ExpectRefused(option, patterns.size());
        EXPECT_EQ(option.get(SettingFilledWith(0xFF)), allOnesReadAs) << option.name;
    }
}

TEST(PdfSettingAccessors, ANumberAndAnIndexKeepToTheirRanges) {
    const struct {
        Accessors<long> option;
        std::size_t offset;
        long low;
        long high;
    } numbers[] = {
        {OPTION(ImageQuality), 20, 5, 100},
        {OPTION(ImageDownsizeResolution), 24, 10, 600},
        {OPTION(WatermarkAngle), kWatermark + 4, -180, 180},
        {OPTION(WatermarkFontSize), kWatermark + 8, 8, 256},
        {OPTION(WatermarkOpacity), kWatermark + 1104, 0, 100},
        {OPTION(StampZoom), kStamp + 524, 10, 100},
        {OPTION(SignatureImageZoom), 10252, 10, 200},
    };
    for (const auto& [option, offset, low, high] : numbers) {
        for (const long value : {low, high}) ExpectStored(option, value, offset, ~0u, value);
        for (const long value : {low - 1, high + 1}) ExpectRefused(option, value);
    }

    CPDFSetting setting = SettingFilledWith(0);
    EXPECT_EQ(setting.Get_WatermarkCount(), 4);
    EXPECT_EQ(setting.Get_StampCount(), 4);
    for (const long index : {-1, 4}) {
        EXPECT_EQ(ThrownCode([&] { setting.Get_Watermark(index); }), prnInvalidParameter);
        EXPECT_EQ(ThrownCode([&] { setting.Set_StampZoom(index, 50); }), prnInvalidParameter);
    }
}

TEST(PdfSettingAccessors, ColorsLengthsAndConformanceLevelsHaveTheirStoredForms) {
    ExpectStored(OPTION(WatermarkColor), RGB(0x11, 0x22, 0x33), kWatermark + 1100, ~0u, 0x112233);
    ExpectStored(OPTION(StampTransparentColor), RGB(0xFF, 0, 0), kStamp + 528, ~0u, 0xFF0000);
    for (const long level : {0, 1, 2})
        ExpectStored(OPTION(StandardPdfAConformance), level, 10820, 0xF0000, level << 16);
    for (const long level : {0, 1, 3})
        ExpectStored(OPTION(StandardPdfXConformance), level, 10820, 0xF00000, level << 20);

    CPDFSetting setting = SettingFilledWith(0xFF);
    EXPECT_EQ(setting.Get_StandardPdfXConformance(), prnPdfXNone);
    setting.Set_StandardPdfXConformance(prnPdfXConformance{2});
    EXPECT_EQ(setting.GetData()->standard.conformance, 0xFF0FFFFF);

    const std::tuple<Accessors<double>, std::size_t, double> lengths[] = {
        {OPTION(WatermarkHOffset), kWatermark + 1112, -1.5}, {OPTION(WatermarkVOffset), kWatermark + 1120, -1.5},
        {OPTION(StampHOffset), kStamp + 536, -1.5},          {OPTION(StampVOffset), kStamp + 544, -1.5},
        {OPTION(SignatureImagePosLeft), 10256, -108},        {OPTION(SignatureImagePosTop), 10264, -108},
    };
    for (const auto& [option, offset, stored] : lengths) {
        option.set(setting, -1.5);
        EXPECT_EQ(ValueAt<double>(BytesOf(*setting.GetData()), offset), stored) << option.name;
        EXPECT_EQ(option.get(setting), -1.5) << option.name;
    }
}

TEST(PdfSettingAccessors, APermissionDependsOnTheEncryption) {
    const struct {
        Accessors<long> option;
        std::uint32_t bits[2][3];  // By encryption and value.
    } permissions[] = {
        {OPTION(SecurityPrinting), {{0x804, 0x800, 0x800}, {0x804, 0, 0x004}}},
        {OPTION(SecurityModification), {{0x408, 0x400, 0x400}, {0x008, 0, 0x400}}},
        {OPTION(SecurityExtraction), {{0x210, 0x200, 0x200}, {0x210, 0, 0x200}}},
        {OPTION(SecurityAnnotation), {{0x120, 0x100, 0x100}, {0x120, 0, 0x100}}},
    };
    for (const auto& [option, bits] : permissions) {
        SCOPED_TRACE(option.name);
        for (const prnSecEncryption encryption : {prnSecEncrypt40Bits, prnSecEncrypt128Bits}) {
            for (const long value : {0, 1, 2}) {
                CPDFSetting setting = SettingFilledWith(0xFF);
                setting.Set_SecurityEncryption(encryption);
                EXPECT_EQ(option.get(setting), 0);
                option.set(setting, value);
                EXPECT_EQ(setting.GetData()->security.permissions, ~bits[0][0] | bits[encryption][value]);
                EXPECT_EQ(option.get(setting), encryption == prnSecEncrypt40Bits ? std::min(value, 1L) : value);
            }
        }
        ExpectRefused(option, 3, 0);
        ExpectRefused(option, 0, 0xFF);
        EXPECT_EQ(option.get(SettingFilledWith(0xFF)), 1);
    }
}

TEST(PdfSettingAccessors, ATextIsCutToItsFieldAndNeverNull) {
    const std::tuple<Accessors<const wchar_t*>, std::size_t, std::size_t> texts[] = {
        {OPTION(SecurityOwnerPassword), 44, 32},
        {OPTION(SecurityUserPassword), 110, 32},
        {OPTION(WatermarkFontName), kWatermark + 12, 31},
        {OPTION(WatermarkText), kWatermark + 76, 511},
        {OPTION(StampFileName), kStamp + 4, 259},
        {OPTION(FolderSpecifiedOutputPath), 8440, 259},
        {OPTION(SignatureDigitalIDFileName), 8964, 259},
        {OPTION(SignatureInfoContact), 9484, 127},
        {OPTION(SignatureInfoLocation), 9740, 127},
        {OPTION(SignatureInfoPurpose), 9996, 127},
        {OPTION(SignatureImageFileName), 10272, 259},
        {OPTION(StandardCmykProfile), 11344, 259},
        {OPTION(MetaDataCreator), 13980, 1023},
        {OPTION(MetaDataTitle), 16028, 1023},
        {OPTION(MetaDataAuthor), 18076, 1023},
        {OPTION(MetaDataSubject), 20124, 1023},
        {OPTION(MetaDataKeywords), 22172, 1023},
    };
    for (const auto& [option, offset, length] : texts) {
        CPDFSetting setting = SettingFilledWith(0xFF);
        std::string expected = BytesOf(*setting.GetData());
        for (std::size_t i = 0; i <= length; ++i) PutAt(expected, offset + 2 * i, i < length ? L'x' : L'\0');
        option.set(setting, std::wstring(2000, L'x').c_str());
        EXPECT_TRUE(BytesOf(*setting.GetData()) == expected) << option.name;
        EXPECT_EQ(option.get(setting), std::wstring(length, L'x')) << option.name;
        ExpectRefused(option, nullptr);
    }
}

TEST(PdfSettingAccessors, AWatermarkTextHasWholeLineBreaks) {
    const std::wstring almostFull(509, L'x');
    const std::pair<std::wstring, std::wstring> cases[] = {
        {L"a\nb\rc\r\nd", L"a\r\nb\r\nc\r\nd"},
        {L"\n\r", L"\r\n\r\n"},
        {almostFull + L"\ny", almostFull + L"\r\n"},
        {almostFull + L"x\ny", almostFull + L'x'},
    };
    CPDFSetting setting = SettingFilledWith(0);
    for (const auto& [given, stored] : cases) {
        setting.Set_WatermarkText(0, given.c_str());
        EXPECT_EQ(setting.Get_WatermarkText(0), stored);
    }
}

}  // namespace
}  // namespace zav::ornivex::printer::test
