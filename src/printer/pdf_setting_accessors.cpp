/*
 * Reads and changes single settings in m_working, the unsaved copy, so a change reaches the
 * settings store only through Save. The constants at the top say which bits or codes stand for a
 * switch or a choice, and a getter and its setter share one constant so that they agree.
 * Watermarks and stamps are reached through At, texts are written through SetText or SetLines, and
 * numbers with limits pass InRange. Text getters return pointers into m_working, so the text
 * behind them changes with a later setter, Update or Reset.
 */
#include <zavprnlib/pdf_setting.h>

#include <string>

#include "core/errors.h"
#include "core/text.h"
#include "printer/setting_fields.h"

namespace zav::ornivex::printer {
namespace {

// Marks the switches whose bit is stored in the opposite sense to the setting that the accessors
// show.
constexpr bool kInverted = true;
constexpr double kPointsPerInch = 72;

// Three settings share font.flags: embedding has bits 0 and 1, Type 0 has bit 2, and substitution
// starts at bit 3. A wider mask here would reach into its neighbour. The codes do not rise with
// the choices: the second is 0b11 and the third 0b01, while 0b10 belongs to none.
constexpr ChoiceField<3> kFontEmbedding{0b11, {0b00, 0b11, 0b01}};
constexpr FlagField kFontAsType0{Bit(2)};
constexpr auto kFontSubstitution = TwoBitChoice<3>(3);

constexpr FlagField kImageDownsizing{Bit(18)};
// Compression has a word to itself, so the mask covers all of it. The first two codes are swapped
// against their positions: choice 0 is stored as 1 and choice 1 as 0. The enum value must
// therefore not be written to the word directly.
constexpr ChoiceField<3> kImageCompression{kWholeWord, {1, 0, 2}, prnImageCompressLossless};

constexpr FlagField kSecurity{Bit(26)};
constexpr auto kEncryption = NumberedChoice<2>();
// The four permissions use the bit pairs 2 and 11, 3 and 10, 4 and 9, and 5 and 8, counted from
// zero. No bit occurs in two pairs, so one permission can change without disturbing another. Their
// accessors pass the whole security record instead of a single word.
constexpr PermissionField kPrinting{Bit(2), Bit(11), Bit(2) | Bit(11), Bit(2)};
// The rows are not built alike, so one cannot be copied to make another. Printing ends with its
// first bit, extraction and annotation end with their second, and modification has no entry that
// joins both of its bits.
constexpr PermissionField kModification{Bit(3), Bit(10), Bit(3), Bit(10)};
constexpr PermissionField kExtraction{Bit(4), Bit(9), Bit(4) | Bit(9), Bit(9)};
constexpr PermissionField kAnnotation{Bit(5), Bit(8), Bit(5) | Bit(8), Bit(8)};

// These three bits lie in the flags of one watermark, apart from its placement word, so switching
// a watermark off does not lose its position.
constexpr FlagField kWatermark{Bit(20)};
constexpr FlagField kWatermarkFirstPageOnly{Bit(21), kInverted};
constexpr FlagField kWatermarkOutlineOnly{Bit(22), kInverted};
// Four fields of two bits fill bits 8 to 15 of a watermark's placement without a gap. A code of 2
// for the horizontal position and 1 for the vertical one gives 0x200 + 0x400 = 0x600. A field that
// needed a third bit would run into the next one.
constexpr auto kWatermarkHPosition = TwoBitChoice<3>(8);
constexpr auto kWatermarkVPosition = TwoBitChoice<3>(10);
constexpr auto kWatermarkZOrder = TwoBitChoice<2>(12);
constexpr auto kWatermarkAlignment = TwoBitChoice<3>(14);

// Stamps have settings much like those of watermarks but at other bits: the switch is bit 8
// instead of 20, and placement starts at bit 0 instead of 8. The two sets of constants cannot
// stand in for each other.
constexpr FlagField kStamp{Bit(8)};
constexpr FlagField kStampFirstPageOnly{Bit(9), kInverted};
constexpr auto kStampHPosition = TwoBitChoice<3>(0);
constexpr auto kStampVPosition = TwoBitChoice<3>(2);
constexpr auto kStampZOrder = TwoBitChoice<2>(4);

// The second choice takes the higher bit, 16, and the third the lower one, 15. Both bits together
// are the code of no listed choice. Bit 17 of the same word belongs to kRememberFolder and must
// stay outside this mask.
constexpr ChoiceField<3> kDefaultFolder{Bit(15) | Bit(16), {0, Bit(16), Bit(15)}, prnFolderSpecified};
constexpr FlagField kRememberFolder{Bit(17)};

constexpr FlagField kMetaData{Bit(6)};

// These viewer choices each have a member of their own in the record, so they need a number of
// choices but no bit position.
constexpr auto kViewerPanel = NumberedChoice<5>();
constexpr auto kViewerPageLayout = NumberedChoice<5>();
constexpr auto kViewerMagnification = NumberedChoice<4>();
constexpr auto kViewerPrintScaling = NumberedChoice<2>();
constexpr FlagField kHideMenuBar{Bit(0)};
constexpr FlagField kHideToolBar{Bit(1)};
constexpr FlagField kHideWinControls{Bit(2)};

// All three are inverted, unlike the kHide switches above, which use the same bit numbers in
// viewer.flags. The numbers do not clash because these are applied to ui.flags.
constexpr FlagField kUiAlerts{Bit(0), kInverted};
constexpr FlagField kUiFileDialog{Bit(1), kInverted};
constexpr FlagField kUiPropertiesDialog{Bit(2), kInverted};

// Both bits lie in signature.flags, so signing and its image are switched separately.
constexpr FlagField kSignature{Bit(24)};
constexpr FlagField kSignatureImage{Bit(25)};

// kPdfA and kPdfX work on the same conformance word. A change to the place of one has to leave the
// other's part of the word alone.
constexpr ConformanceField kPdfA{16, {prnPdfA1b, prnPdfA1a}};
constexpr ConformanceField kPdfX{20, {prnPdfX1a, prnPdfX3}};

// Count is deduced from the array itself, so the limit follows the record if its size changes: an
// array of three has the indexes 0 to 2. In the const getters Item is deduced as a const type, and
// the reference cannot be used to write.
template <class Item, long Count>
Item& At(Item (&items)[Count], long index) {
    return items[InRange(index, 0, Count - 1)];
}

// COLORREF keeps red in the lowest byte, while the record keeps it in the third. Pure red,
// 0x0000FF, becomes 0xFF0000, and 0x112233 becomes 0x332211. Green stays in place and the top byte
// is dropped. Applied twice it gives the first 24 bits back, so getters and setters both use it.
constexpr std::uint32_t SwapRedAndBlue(std::uint32_t color) {
    return (color & 0xFF) << 16 | (color & 0xFF00) | (color >> 16 & 0xFF);
}

// Capacity comes from the field's own type, so no caller can state a wrong size. The text passes
// NotNull before it is copied.
template <std::size_t Capacity>
void SetText(wchar_t (&field)[Capacity], const wchar_t* text) {
    CopyText(field, NotNull(text));
}

// A line break that does not fit whole is left out.
template <std::size_t Capacity>
void SetLines(wchar_t (&field)[Capacity], const wchar_t* text) {
    // The record's lines end in this pair whichever form the client used. A lone carriage return,
    // a lone line feed and the pair each become one such break, so "a\nb" is stored as "a\r\nb".
    constexpr std::wstring_view kLineBreak = L"\r\n";
    std::wstring lines;
    for (std::wstring_view rest = NotNull(text); !rest.empty();) {
        // Takes either one ordinary character or a full break. The first character alone decides,
        // since both characters of the pair count as the start of a break.
        const std::wstring_view next = Contains(kLineBreak, rest.substr(0, 1)) ? kLineBreak : rest.substr(0, 1);
        // The comparison keeps one place for the terminator. With a Capacity of 4 and "ab\nc", the
        // break would make 2 + 2 = 4, so the result is "ab". The loop ends here and does not skip
        // ahead, so the "c" is lost too even though it would fit.
        if (lines.size() + next.size() >= Capacity) break;
        lines += next;
        // The step follows the input, not what was added: a pair uses up two characters, but a
        // lone line feed only one. Always removing two would swallow the character after a lone
        // break.
        rest.remove_prefix(rest.starts_with(kLineBreak) ? kLineBreak.size() : 1);
    }
    CopyText(field, lines);
}

}  // namespace

// Fonts

prnFontEmbedding CPDFSetting::Get_FontEmbedding() const {
    return prnFontEmbedding{kFontEmbedding.Get(m_working.font.flags)};
}
void CPDFSetting::Set_FontEmbedding(prnFontEmbedding value) { kFontEmbedding.Set(m_working.font.flags, value); }

int CPDFSetting::Get_FontEmbedAsType0() const { return kFontAsType0.Get(m_working.font.flags); }
void CPDFSetting::Set_FontEmbedAsType0(int on) { kFontAsType0.Set(m_working.font.flags, on); }

prnFontSubstitution CPDFSetting::Get_FontSubstitution() const {
    return prnFontSubstitution{kFontSubstitution.Get(m_working.font.flags)};
}
void CPDFSetting::Set_FontSubstitution(prnFontSubstitution value) {
    kFontSubstitution.Set(m_working.font.flags, value);
}

// Images

int CPDFSetting::Get_ImageDownsizing() const { return kImageDownsizing.Get(m_working.image.flags); }
void CPDFSetting::Set_ImageDownsizing(int on) { kImageDownsizing.Set(m_working.image.flags, on); }

long CPDFSetting::Get_ImageDownsizeResolution() const { return m_working.image.downsizeResolution; }
// The limits are applied only here. The getter returns the member as it is, so a number that came
// in through GetData, DeSerialize or the store can lie outside them.
void CPDFSetting::Set_ImageDownsizeResolution(long dpi) { m_working.image.downsizeResolution = InRange(dpi, 10, 600); }

prnImageCompression CPDFSetting::Get_ImageCompression() const {
    return prnImageCompression{kImageCompression.Get(m_working.image.compression)};
}
void CPDFSetting::Set_ImageCompression(prnImageCompression value) {
    kImageCompression.Set(m_working.image.compression, value);
}

long CPDFSetting::Get_ImageQuality() const { return m_working.image.quality; }
// Quality is kept whichever compression is chosen; neither setter looks at the other's member, and
// they can be called in either order.
void CPDFSetting::Set_ImageQuality(long quality) { m_working.image.quality = InRange(quality, 5, 100); }

// Security

int CPDFSetting::Get_Security() const { return kSecurity.Get(m_working.security.flags); }
// Changes the switch only. Encryption, passwords and permissions keep their values while security
// is off and apply again when it is turned on.
void CPDFSetting::Set_Security(int on) { kSecurity.Set(m_working.security.flags, on); }

prnSecEncryption CPDFSetting::Get_SecurityEncryption() const {
    return prnSecEncryption{kEncryption.Get(m_working.security.encryption)};
}
void CPDFSetting::Set_SecurityEncryption(prnSecEncryption value) {
    kEncryption.Set(m_working.security.encryption, value);
}

const wchar_t* CPDFSetting::Get_SecurityUserPassword() const { return m_working.security.userPassword; }
void CPDFSetting::Set_SecurityUserPassword(const wchar_t* password) {
    SetText(m_working.security.userPassword, password);
}

const wchar_t* CPDFSetting::Get_SecurityOwnerPassword() const { return m_working.security.ownerPassword; }
void CPDFSetting::Set_SecurityOwnerPassword(const wchar_t* password) {
    SetText(m_working.security.ownerPassword, password);
}

prnSecAnnotationPerm CPDFSetting::Get_SecurityAnnotation() const {
    return prnSecAnnotationPerm{kAnnotation.Get(m_working.security)};
}
// Passes the record and not just security.flags, as the other permission accessors do, so the
// field itself picks the members that it works on.
void CPDFSetting::Set_SecurityAnnotation(prnSecAnnotationPerm value) { kAnnotation.Set(m_working.security, value); }

prnSecExtractionPerm CPDFSetting::Get_SecurityExtraction() const {
    return prnSecExtractionPerm{kExtraction.Get(m_working.security)};
}
void CPDFSetting::Set_SecurityExtraction(prnSecExtractionPerm value) { kExtraction.Set(m_working.security, value); }

prnSecModificationPerm CPDFSetting::Get_SecurityModification() const {
    return prnSecModificationPerm{kModification.Get(m_working.security)};
}
void CPDFSetting::Set_SecurityModification(prnSecModificationPerm value) {
    kModification.Set(m_working.security, value);
}

prnSecPrintingPerm CPDFSetting::Get_SecurityPrinting() const {
    return prnSecPrintingPerm{kPrinting.Get(m_working.security)};
}
void CPDFSetting::Set_SecurityPrinting(prnSecPrintingPerm value) { kPrinting.Set(m_working.security, value); }

// Watermarks

long CPDFSetting::Get_WatermarkCount() const { return static_cast<long>(std::size(m_working.watermarks)); }

// Reading checks the index as well as writing, so a client should take its limit from
// Get_WatermarkCount instead of trying indexes until one is empty.
int CPDFSetting::Get_Watermark(long index) const { return kWatermark.Get(At(m_working.watermarks, index).flags); }
void CPDFSetting::Set_Watermark(long index, int on) { kWatermark.Set(At(m_working.watermarks, index).flags, on); }

const wchar_t* CPDFSetting::Get_WatermarkText(long index) const { return At(m_working.watermarks, index).text; }
// The one text setter that uses SetLines, as a watermark can have several lines. A lone line feed
// takes two places in the record, so a text with many of them is cut sooner than its length
// suggests.
void CPDFSetting::Set_WatermarkText(long index, const wchar_t* text) {
    SetLines(At(m_working.watermarks, index).text, text);
}

const wchar_t* CPDFSetting::Get_WatermarkFontName(long index) const { return At(m_working.watermarks, index).fontName; }
void CPDFSetting::Set_WatermarkFontName(long index, const wchar_t* name) {
    SetText(At(m_working.watermarks, index).fontName, name);
}

long CPDFSetting::Get_WatermarkFontSize(long index) const { return At(m_working.watermarks, index).fontSize; }
void CPDFSetting::Set_WatermarkFontSize(long index, long points) {
    // The right side of an assignment is evaluated first, so points passes its limits before index
    // does. The element is written only after both.
    At(m_working.watermarks, index).fontSize = InRange(points, 8, 256);
}

COLORREF CPDFSetting::Get_WatermarkColor(long index) const {
    // The swap undoes the one in the setter, so the client gets back the color that it set, less
    // its top byte.
    return SwapRedAndBlue(At(m_working.watermarks, index).color);
}
void CPDFSetting::Set_WatermarkColor(long index, COLORREF color) {
    At(m_working.watermarks, index).color = SwapRedAndBlue(color);
}

long CPDFSetting::Get_WatermarkOpacity(long index) const { return At(m_working.watermarks, index).opacity; }
void CPDFSetting::Set_WatermarkOpacity(long index, long percent) {
    At(m_working.watermarks, index).opacity = InRange(percent, 0, 100);
}

long CPDFSetting::Get_WatermarkAngle(long index) const { return At(m_working.watermarks, index).angle; }
void CPDFSetting::Set_WatermarkAngle(long index, long degrees) {
    // Both ends are allowed, and the angle is stored as given: -180 and 180 mean the same turn but
    // are not made equal.
    At(m_working.watermarks, index).angle = InRange(degrees, -180, 180);
}

int CPDFSetting::Get_WatermarkFirstPageOnly(long index) const {
    // This switch is read from flags, while the order, position and alignment settings around it
    // come from placement. Using the wrong word would still compile if both have the same type.
    return kWatermarkFirstPageOnly.Get(At(m_working.watermarks, index).flags);
}
void CPDFSetting::Set_WatermarkFirstPageOnly(long index, int on) {
    kWatermarkFirstPageOnly.Set(At(m_working.watermarks, index).flags, on);
}

prnWmarkZOrder CPDFSetting::Get_WatermarkZOrder(long index) const {
    return prnWmarkZOrder{kWatermarkZOrder.Get(At(m_working.watermarks, index).placement)};
}
void CPDFSetting::Set_WatermarkZOrder(long index, prnWmarkZOrder value) {
    kWatermarkZOrder.Set(At(m_working.watermarks, index).placement, value);
}

int CPDFSetting::Get_WatermarkOutlineOnly(long index) const {
    return kWatermarkOutlineOnly.Get(At(m_working.watermarks, index).flags);
}
void CPDFSetting::Set_WatermarkOutlineOnly(long index, int on) {
    kWatermarkOutlineOnly.Set(At(m_working.watermarks, index).flags, on);
}

prnWmarkHPosition CPDFSetting::Get_WatermarkHPosition(long index) const {
    return prnWmarkHPosition{kWatermarkHPosition.Get(At(m_working.watermarks, index).placement)};
}
void CPDFSetting::Set_WatermarkHPosition(long index, prnWmarkHPosition value) {
    kWatermarkHPosition.Set(At(m_working.watermarks, index).placement, value);
}

prnWmarkVPosition CPDFSetting::Get_WatermarkVPosition(long index) const {
    return prnWmarkVPosition{kWatermarkVPosition.Get(At(m_working.watermarks, index).placement)};
}
void CPDFSetting::Set_WatermarkVPosition(long index, prnWmarkVPosition value) {
    kWatermarkVPosition.Set(At(m_working.watermarks, index).placement, value);
}

prnWmarkAlignment CPDFSetting::Get_WatermarkTextAlignment(long index) const {
    return prnWmarkAlignment{kWatermarkAlignment.Get(At(m_working.watermarks, index).placement)};
}
void CPDFSetting::Set_WatermarkTextAlignment(long index, prnWmarkAlignment value) {
    kWatermarkAlignment.Set(At(m_working.watermarks, index).placement, value);
}

double CPDFSetting::Get_WatermarkHOffset(long index) const { return At(m_working.watermarks, index).horizontalOffset; }
void CPDFSetting::Set_WatermarkHOffset(long index, double offset) {
    // The offset is stored without a limit or a change of unit, so a negative one passes. This
    // differs from the position of the signature image, which is converted.
    At(m_working.watermarks, index).horizontalOffset = offset;
}

double CPDFSetting::Get_WatermarkVOffset(long index) const { return At(m_working.watermarks, index).verticalOffset; }
void CPDFSetting::Set_WatermarkVOffset(long index, double offset) {
    At(m_working.watermarks, index).verticalOffset = offset;
}

// Stamps

long CPDFSetting::Get_StampCount() const { return static_cast<long>(std::size(m_working.stamps)); }

// From here on the constants are those of stamps, at other bits than the watermark ones, and the
// index is limited by the stamps array.
int CPDFSetting::Get_Stamp(long index) const { return kStamp.Get(At(m_working.stamps, index).flags); }
void CPDFSetting::Set_Stamp(long index, int on) { kStamp.Set(At(m_working.stamps, index).flags, on); }

const wchar_t* CPDFSetting::Get_StampFileName(long index) const { return At(m_working.stamps, index).fileName; }
void CPDFSetting::Set_StampFileName(long index, const wchar_t* path) {
    // Only the path is kept. The image is not opened here, so a missing file goes unnoticed by
    // this call.
    SetText(At(m_working.stamps, index).fileName, path);
}

prnStampHPosition CPDFSetting::Get_StampHPosition(long index) const {
    return prnStampHPosition{kStampHPosition.Get(At(m_working.stamps, index).placement)};
}
void CPDFSetting::Set_StampHPosition(long index, prnStampHPosition value) {
    kStampHPosition.Set(At(m_working.stamps, index).placement, value);
}

prnStampVPosition CPDFSetting::Get_StampVPosition(long index) const {
    return prnStampVPosition{kStampVPosition.Get(At(m_working.stamps, index).placement)};
}
void CPDFSetting::Set_StampVPosition(long index, prnStampVPosition value) {
    kStampVPosition.Set(At(m_working.stamps, index).placement, value);
}

prnStampZOrder CPDFSetting::Get_StampZOrder(long index) const {
    return prnStampZOrder{kStampZOrder.Get(At(m_working.stamps, index).placement)};
}
void CPDFSetting::Set_StampZOrder(long index, prnStampZOrder value) {
    kStampZOrder.Set(At(m_working.stamps, index).placement, value);
}

int CPDFSetting::Get_StampFirstPageOnly(long index) const {
    return kStampFirstPageOnly.Get(At(m_working.stamps, index).flags);
}
void CPDFSetting::Set_StampFirstPageOnly(long index, int on) {
    kStampFirstPageOnly.Set(At(m_working.stamps, index).flags, on);
}

double CPDFSetting::Get_StampHOffset(long index) const { return At(m_working.stamps, index).horizontalOffset; }
void CPDFSetting::Set_StampHOffset(long index, double offset) { At(m_working.stamps, index).horizontalOffset = offset; }

double CPDFSetting::Get_StampVOffset(long index) const { return At(m_working.stamps, index).verticalOffset; }
void CPDFSetting::Set_StampVOffset(long index, double offset) { At(m_working.stamps, index).verticalOffset = offset; }

COLORREF CPDFSetting::Get_StampTransparentColor(long index) const {
    return SwapRedAndBlue(At(m_working.stamps, index).transparentColor);
}
void CPDFSetting::Set_StampTransparentColor(long index, COLORREF color) {
    // Uses the same byte order as watermark colors, so a client passes a COLORREF to both.
    At(m_working.stamps, index).transparentColor = SwapRedAndBlue(color);
}

long CPDFSetting::Get_StampZoom(long index) const { return At(m_working.stamps, index).zoom; }
void CPDFSetting::Set_StampZoom(long index, long percent) {
    // The upper limit of 100 means that a stamp can be made smaller but not enlarged, while the
    // signature image may go up to 200.
    At(m_working.stamps, index).zoom = InRange(percent, 10, 100);
}

// Output folder

prnFolderDefault CPDFSetting::Get_FolderDefaultOutputPath() const {
    return prnFolderDefault{kDefaultFolder.Get(m_working.folder.flags)};
}
void CPDFSetting::Set_FolderDefaultOutputPath(prnFolderDefault value) {
    // Choosing prnFolderSpecified does not set a path, and setting a path does not choose it. A
    // client that wants its own folder has to make both calls, in either order.
    kDefaultFolder.Set(m_working.folder.flags, value);
}

const wchar_t* CPDFSetting::Get_FolderSpecifiedOutputPath() const { return m_working.folder.specifiedPath; }
void CPDFSetting::Set_FolderSpecifiedOutputPath(const wchar_t* path) { SetText(m_working.folder.specifiedPath, path); }

int CPDFSetting::Get_FolderRememberOutputPath() const { return kRememberFolder.Get(m_working.folder.flags); }
// The switch shares folder.flags with the choice of folder, but not its bits, so either can be set
// first.
void CPDFSetting::Set_FolderRememberOutputPath(int on) { kRememberFolder.Set(m_working.folder.flags, on); }

// Document information

int CPDFSetting::Get_MetaData() const { return kMetaData.Get(m_working.metaData.flags); }
// The switch and the texts below are independent: setting a title does not turn document
// information on, and turning it off keeps the title.
void CPDFSetting::Set_MetaData(int on) { kMetaData.Set(m_working.metaData.flags, on); }

const wchar_t* CPDFSetting::Get_MetaDataCreator() const { return m_working.metaData.creator; }
void CPDFSetting::Set_MetaDataCreator(const wchar_t* text) { SetText(m_working.metaData.creator, text); }

const wchar_t* CPDFSetting::Get_MetaDataTitle() const { return m_working.metaData.title; }
void CPDFSetting::Set_MetaDataTitle(const wchar_t* text) { SetText(m_working.metaData.title, text); }

const wchar_t* CPDFSetting::Get_MetaDataAuthor() const { return m_working.metaData.author; }
void CPDFSetting::Set_MetaDataAuthor(const wchar_t* text) { SetText(m_working.metaData.author, text); }

const wchar_t* CPDFSetting::Get_MetaDataSubject() const { return m_working.metaData.subject; }
void CPDFSetting::Set_MetaDataSubject(const wchar_t* text) { SetText(m_working.metaData.subject, text); }

const wchar_t* CPDFSetting::Get_MetaDataKeywords() const { return m_working.metaData.keywords; }
void CPDFSetting::Set_MetaDataKeywords(const wchar_t* text) { SetText(m_working.metaData.keywords, text); }

// Viewer preferences

prnViewerPanel CPDFSetting::Get_ViewerPanel() const { return prnViewerPanel{kViewerPanel.Get(m_working.viewer.panel)}; }
// The panel is a member of its own, so this cannot disturb the page layout or the hide switches.
void CPDFSetting::Set_ViewerPanel(prnViewerPanel value) { kViewerPanel.Set(m_working.viewer.panel, value); }

prnViewerPageLayout CPDFSetting::Get_ViewerPageLayout() const {
    return prnViewerPageLayout{kViewerPageLayout.Get(m_working.viewer.pageLayout)};
}
void CPDFSetting::Set_ViewerPageLayout(prnViewerPageLayout value) {
    kViewerPageLayout.Set(m_working.viewer.pageLayout, value);
}

prnViewerMagnification CPDFSetting::Get_ViewerMagnification() const {
    return prnViewerMagnification{kViewerMagnification.Get(m_working.viewer.magnification)};
}
void CPDFSetting::Set_ViewerMagnification(prnViewerMagnification value) {
    kViewerMagnification.Set(m_working.viewer.magnification, value);
}

prnViewerPrintScaling CPDFSetting::Get_ViewerPrintScaling() const {
    return prnViewerPrintScaling{kViewerPrintScaling.Get(m_working.viewer.printScaling)};
}
void CPDFSetting::Set_ViewerPrintScaling(prnViewerPrintScaling value) {
    kViewerPrintScaling.Set(m_working.viewer.printScaling, value);
}

int CPDFSetting::Get_ViewerHideMenuBar() const { return kHideMenuBar.Get(m_working.viewer.flags); }
// The three hide switches share viewer.flags, one bit each, and each call leaves the other two as
// they were.
void CPDFSetting::Set_ViewerHideMenuBar(int on) { kHideMenuBar.Set(m_working.viewer.flags, on); }

int CPDFSetting::Get_ViewerHideToolBar() const { return kHideToolBar.Get(m_working.viewer.flags); }
void CPDFSetting::Set_ViewerHideToolBar(int on) { kHideToolBar.Set(m_working.viewer.flags, on); }

int CPDFSetting::Get_ViewerHideWinControls() const { return kHideWinControls.Get(m_working.viewer.flags); }
void CPDFSetting::Set_ViewerHideWinControls(int on) { kHideWinControls.Set(m_working.viewer.flags, on); }

// The printer's user interface

int CPDFSetting::Get_UiAlerts() const { return kUiAlerts.Get(m_working.ui.flags); }
// The ui bits are inverted, so the client passes nonzero to have alerts although the record marks
// their absence.
void CPDFSetting::Set_UiAlerts(int on) { kUiAlerts.Set(m_working.ui.flags, on); }

int CPDFSetting::Get_UiFileDialog() const { return kUiFileDialog.Get(m_working.ui.flags); }
void CPDFSetting::Set_UiFileDialog(int on) { kUiFileDialog.Set(m_working.ui.flags, on); }

int CPDFSetting::Get_UiPropertiesDialog() const { return kUiPropertiesDialog.Get(m_working.ui.flags); }
void CPDFSetting::Set_UiPropertiesDialog(int on) { kUiPropertiesDialog.Set(m_working.ui.flags, on); }

// Digital signature

int CPDFSetting::Get_Signature() const { return kSignature.Get(m_working.signature.flags); }
void CPDFSetting::Set_Signature(int on) { kSignature.Set(m_working.signature.flags, on); }

const wchar_t* CPDFSetting::Get_SignatureDigitalIDFileName() const { return m_working.signature.digitalIdFileName; }
void CPDFSetting::Set_SignatureDigitalIDFileName(const wchar_t* path) {
    // Neither SignatureCreateDigitalID nor SignatureExportCertificate writes this member. A client
    // that has just made a digital ID has to name its file here before signing can use it.
    SetText(m_working.signature.digitalIdFileName, path);
}

const wchar_t* CPDFSetting::Get_SignatureInfoContact() const { return m_working.signature.contact; }
void CPDFSetting::Set_SignatureInfoContact(const wchar_t* text) { SetText(m_working.signature.contact, text); }

const wchar_t* CPDFSetting::Get_SignatureInfoLocation() const { return m_working.signature.location; }
void CPDFSetting::Set_SignatureInfoLocation(const wchar_t* text) { SetText(m_working.signature.location, text); }

const wchar_t* CPDFSetting::Get_SignatureInfoPurpose() const { return m_working.signature.purpose; }
void CPDFSetting::Set_SignatureInfoPurpose(const wchar_t* text) { SetText(m_working.signature.purpose, text); }

int CPDFSetting::Get_SignatureImage() const { return kSignatureImage.Get(m_working.signature.flags); }
// Separate from Set_Signature: turning the image on does not turn signing on, and the image's
// file, zoom and position are kept while it is off.
void CPDFSetting::Set_SignatureImage(int on) { kSignatureImage.Set(m_working.signature.flags, on); }

const wchar_t* CPDFSetting::Get_SignatureImageFileName() const { return m_working.signature.imageFileName; }
void CPDFSetting::Set_SignatureImageFileName(const wchar_t* path) { SetText(m_working.signature.imageFileName, path); }

long CPDFSetting::Get_SignatureImageZoom() const { return m_working.signature.imageZoom; }
void CPDFSetting::Set_SignatureImageZoom(long percent) { m_working.signature.imageZoom = InRange(percent, 10, 200); }

double CPDFSetting::Get_SignatureImagePosLeft() const { return m_working.signature.imageLeft / kPointsPerInch; }
// The record holds points and the client works in inches: 1.5 inches are stored as 1.5 * 72 = 108,
// and the getter divides 108 by 72 again. No limit is applied.
void CPDFSetting::Set_SignatureImagePosLeft(double inches) { m_working.signature.imageLeft = inches * kPointsPerInch; }

double CPDFSetting::Get_SignatureImagePosTop() const { return m_working.signature.imageTop / kPointsPerInch; }
void CPDFSetting::Set_SignatureImagePosTop(double inches) { m_working.signature.imageTop = inches * kPointsPerInch; }

// PDF standards

prnPdfAConformance CPDFSetting::Get_StandardPdfAConformance() const {
    return prnPdfAConformance{kPdfA.Get(m_working.standard.conformance)};
}
void CPDFSetting::Set_StandardPdfAConformance(prnPdfAConformance value) {
    // PDF/A and PDF/X share one word, so this has to go through kPdfA; assigning the word directly
    // would wipe out the PDF/X part.
    kPdfA.Set(m_working.standard.conformance, value);
}

prnPdfXConformance CPDFSetting::Get_StandardPdfXConformance() const {
    return prnPdfXConformance{kPdfX.Get(m_working.standard.conformance)};
}
void CPDFSetting::Set_StandardPdfXConformance(prnPdfXConformance value) {
    kPdfX.Set(m_working.standard.conformance, value);
}

const wchar_t* CPDFSetting::Get_StandardCmykProfile() const { return m_working.standard.cmykProfile; }
// Stores the path alone and does not look at the conformance settings, so the profile can be set
// before or after them.
void CPDFSetting::Set_StandardCmykProfile(const wchar_t* path) { SetText(m_working.standard.cmykProfile, path); }

}  // namespace zav::ornivex::printer
