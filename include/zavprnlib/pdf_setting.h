#pragma once

#include <windows.h>

#include "export.h"
#include "pdf_options.h"
#include "private_devmode.h"
#include "product_info.h"

namespace zav::ornivex::printer {

/// A CPDFSetting as it travels between processes.
struct FlatPDFSetting {
    PRIVATEDEVMODE saved;
    PRIVATEDEVMODE working;
    ZAVPRODUCTINFO productInfo;
};

static_assert(sizeof(FlatPDFSetting) == 55168);
static_assert(offsetof(FlatPDFSetting, working) == 24220);
static_assert(offsetof(FlatPDFSetting, productInfo) == 48440);

/// The options of the PDFs that the printer writes. One thread uses an object at a time.
///
/// The accessors work on a copy, which only Save writes to the user's settings store. A value or index outside its
/// range, or a null text, throws CPrintException with prnInvalidParameter and changes nothing. A text that is too long
/// is cut. An `int` option is off for 0 and on otherwise.
class ZAVPRN_API CPDFSetting {
public:
    /// The user's current settings, for the caller to delete. Throws as Update does.
    static CPDFSetting* GetNewInstance(const ZAVPRODUCTINFO* productInfo);

    /// Starts from `settings` in place of the store.
    CPDFSetting(const ZAVPRODUCTINFO* productInfo, const PRIVATEDEVMODE* settings);
    explicit CPDFSetting(const FlatPDFSetting& flat);
    CPDFSetting(const CPDFSetting& other);
    CPDFSetting& operator=(const CPDFSetting& other);
    virtual ~CPDFSetting();

    /// Shows the driver's own dialog, and takes over what the user accepts.
    virtual void ShowPropertiesDialog(HWND parent);
    /// Loads the store, which the driver is asked to make when there is none. Failing that, throws prnUnknownError and
    /// changes nothing.
    virtual void Update();
    /// Discards the changes since the last Update or Save.
    virtual void Reset();
    /// Writes the store, or throws prnUnknownError.
    virtual void Save();

    /// The record that the accessors work on.
    PRIVATEDEVMODE* GetData();
    const PRIVATEDEVMODE* GetData() const;

    void Serialize(FlatPDFSetting& flat) const;
    void DeSerialize(const FlatPDFSetting& flat);

    // Fonts.
    prnFontEmbedding Get_FontEmbedding() const;
    void Set_FontEmbedding(prnFontEmbedding value);
    int Get_FontEmbedAsType0() const;
    void Set_FontEmbedAsType0(int on);
    prnFontSubstitution Get_FontSubstitution() const;
    void Set_FontSubstitution(prnFontSubstitution value);

    // Images.
    int Get_ImageDownsizing() const;
    void Set_ImageDownsizing(int on);
    long Get_ImageDownsizeResolution() const;
    void Set_ImageDownsizeResolution(long dpi);  ///< 10 to 600 dots per inch.
    prnImageCompression Get_ImageCompression() const;
    void Set_ImageCompression(prnImageCompression value);
    long Get_ImageQuality() const;
    void Set_ImageQuality(long quality);  ///< 5 to 100.

    // Security. Choose the encryption before the permissions: with 40 bits a partial right is no right.
    int Get_Security() const;
    void Set_Security(int on);
    prnSecEncryption Get_SecurityEncryption() const;
    void Set_SecurityEncryption(prnSecEncryption value);
    const wchar_t* Get_SecurityUserPassword() const;
    void Set_SecurityUserPassword(const wchar_t* password);  ///< At most 32 characters.
    const wchar_t* Get_SecurityOwnerPassword() const;
    void Set_SecurityOwnerPassword(const wchar_t* password);  ///< At most 32 characters.
    prnSecAnnotationPerm Get_SecurityAnnotation() const;
    void Set_SecurityAnnotation(prnSecAnnotationPerm value);
    prnSecExtractionPerm Get_SecurityExtraction() const;
    void Set_SecurityExtraction(prnSecExtractionPerm value);
    prnSecModificationPerm Get_SecurityModification() const;
    void Set_SecurityModification(prnSecModificationPerm value);
    prnSecPrintingPerm Get_SecurityPrinting() const;
    void Set_SecurityPrinting(prnSecPrintingPerm value);

    // Watermarks, with `index` from 0 to 3.
    long Get_WatermarkCount() const;
    int Get_Watermark(long index) const;
    void Set_Watermark(long index, int on);
    const wchar_t* Get_WatermarkText(long index) const;
    /// At most 511 characters, with every line break stored as carriage return and line feed.
    void Set_WatermarkText(long index, const wchar_t* text);
    const wchar_t* Get_WatermarkFontName(long index) const;
    void Set_WatermarkFontName(long index, const wchar_t* name);  ///< At most 31 characters.
    long Get_WatermarkFontSize(long index) const;
    void Set_WatermarkFontSize(long index, long points);  ///< 8 to 256 points.
    COLORREF Get_WatermarkColor(long index) const;
    void Set_WatermarkColor(long index, COLORREF color);
    long Get_WatermarkOpacity(long index) const;
    void Set_WatermarkOpacity(long index, long percent);  ///< 0 to 100 percent.
    long Get_WatermarkAngle(long index) const;
    void Set_WatermarkAngle(long index, long degrees);  ///< -180 to 180 degrees.
    int Get_WatermarkFirstPageOnly(long index) const;
    void Set_WatermarkFirstPageOnly(long index, int on);
    prnWmarkZOrder Get_WatermarkZOrder(long index) const;
    void Set_WatermarkZOrder(long index, prnWmarkZOrder value);
    int Get_WatermarkOutlineOnly(long index) const;
    void Set_WatermarkOutlineOnly(long index, int on);
    prnWmarkHPosition Get_WatermarkHPosition(long index) const;
    void Set_WatermarkHPosition(long index, prnWmarkHPosition value);
    prnWmarkVPosition Get_WatermarkVPosition(long index) const;
    void Set_WatermarkVPosition(long index, prnWmarkVPosition value);
    prnWmarkAlignment Get_WatermarkTextAlignment(long index) const;
    void Set_WatermarkTextAlignment(long index, prnWmarkAlignment value);
    double Get_WatermarkHOffset(long index) const;
    void Set_WatermarkHOffset(long index, double offset);
    double Get_WatermarkVOffset(long index) const;
    void Set_WatermarkVOffset(long index, double offset);

    // Stamps, with `index` from 0 to 3.
    long Get_StampCount() const;
    int Get_Stamp(long index) const;
    void Set_Stamp(long index, int on);
    const wchar_t* Get_StampFileName(long index) const;
    void Set_StampFileName(long index, const wchar_t* path);  ///< At most 259 characters.
    prnStampHPosition Get_StampHPosition(long index) const;
    void Set_StampHPosition(long index, prnStampHPosition value);
    prnStampVPosition Get_StampVPosition(long index) const;
    void Set_StampVPosition(long index, prnStampVPosition value);
    prnStampZOrder Get_StampZOrder(long index) const;
    void Set_StampZOrder(long index, prnStampZOrder value);
    int Get_StampFirstPageOnly(long index) const;
    void Set_StampFirstPageOnly(long index, int on);
    double Get_StampHOffset(long index) const;
    void Set_StampHOffset(long index, double offset);
    double Get_StampVOffset(long index) const;
    void Set_StampVOffset(long index, double offset);
    COLORREF Get_StampTransparentColor(long index) const;
    void Set_StampTransparentColor(long index, COLORREF color);
    long Get_StampZoom(long index) const;
    void Set_StampZoom(long index, long percent);  ///< 10 to 100 percent.

    // Output folder.
    prnFolderDefault Get_FolderDefaultOutputPath() const;
    void Set_FolderDefaultOutputPath(prnFolderDefault value);
    const wchar_t* Get_FolderSpecifiedOutputPath() const;
    void Set_FolderSpecifiedOutputPath(const wchar_t* path);  ///< At most 259 characters.
    int Get_FolderRememberOutputPath() const;
    void Set_FolderRememberOutputPath(int on);

    // Document information, each text of at most 1,023 characters.
    int Get_MetaData() const;
    void Set_MetaData(int on);
    const wchar_t* Get_MetaDataCreator() const;
    void Set_MetaDataCreator(const wchar_t* text);
    const wchar_t* Get_MetaDataTitle() const;
    void Set_MetaDataTitle(const wchar_t* text);
    const wchar_t* Get_MetaDataAuthor() const;
    void Set_MetaDataAuthor(const wchar_t* text);
    const wchar_t* Get_MetaDataSubject() const;
    void Set_MetaDataSubject(const wchar_t* text);
    const wchar_t* Get_MetaDataKeywords() const;
    void Set_MetaDataKeywords(const wchar_t* text);

    // Viewer preferences.
    prnViewerPanel Get_ViewerPanel() const;
    void Set_ViewerPanel(prnViewerPanel value);
    prnViewerPageLayout Get_ViewerPageLayout() const;
    void Set_ViewerPageLayout(prnViewerPageLayout value);
    prnViewerMagnification Get_ViewerMagnification() const;
    void Set_ViewerMagnification(prnViewerMagnification value);
    prnViewerPrintScaling Get_ViewerPrintScaling() const;
    void Set_ViewerPrintScaling(prnViewerPrintScaling value);
    int Get_ViewerHideMenuBar() const;
    void Set_ViewerHideMenuBar(int on);
    int Get_ViewerHideToolBar() const;
    void Set_ViewerHideToolBar(int on);
    int Get_ViewerHideWinControls() const;
    void Set_ViewerHideWinControls(int on);

    // The printer's user interface.
    int Get_UiAlerts() const;
    void Set_UiAlerts(int on);
    int Get_UiFileDialog() const;
    void Set_UiFileDialog(int on);
    int Get_UiPropertiesDialog() const;
    void Set_UiPropertiesDialog(int on);

    // Digital signature.
    int Get_Signature() const;
    void Set_Signature(int on);
    const wchar_t* Get_SignatureDigitalIDFileName() const;
    void Set_SignatureDigitalIDFileName(const wchar_t* path);  ///< At most 259 characters.
    const wchar_t* Get_SignatureInfoContact() const;
    void Set_SignatureInfoContact(const wchar_t* text);  ///< At most 127 characters.
    const wchar_t* Get_SignatureInfoLocation() const;
    void Set_SignatureInfoLocation(const wchar_t* text);  ///< At most 127 characters.
    const wchar_t* Get_SignatureInfoPurpose() const;
    void Set_SignatureInfoPurpose(const wchar_t* text);  ///< At most 127 characters.
    int Get_SignatureImage() const;
    void Set_SignatureImage(int on);
    const wchar_t* Get_SignatureImageFileName() const;
    void Set_SignatureImageFileName(const wchar_t* path);  ///< At most 259 characters.
    long Get_SignatureImageZoom() const;
    void Set_SignatureImageZoom(long percent);  ///< 10 to 200 percent.
    double Get_SignatureImagePosLeft() const;
    void Set_SignatureImagePosLeft(double inches);
    double Get_SignatureImagePosTop() const;
    void Set_SignatureImagePosTop(double inches);

    // PDF standards. An unknown conformance level means none.
    prnPdfAConformance Get_StandardPdfAConformance() const;
    void Set_StandardPdfAConformance(prnPdfAConformance value);
    prnPdfXConformance Get_StandardPdfXConformance() const;
    void Set_StandardPdfXConformance(prnPdfXConformance value);
    const wchar_t* Get_StandardCmykProfile() const;
    void Set_StandardCmykProfile(const wchar_t* path);  ///< At most 259 characters.

    // Digital IDs are the work of the product's signature library, which receives the texts as they are. Without that
    // library these throw prnNotSetUp.

    /// Creates a digital ID file. Only the three lowest bits of `options` count.
    void SignatureCreateDigitalID(const wchar_t* text1, const wchar_t* text2, const wchar_t* text3,
                                  const wchar_t* text4, const wchar_t* text5, const wchar_t* text6,
                                  const wchar_t* text7, prnSigKeyLength keyLength, DWORD options);
    /// Exports the certificate of a digital ID.
    void SignatureExportCertificate(const wchar_t* text1, const wchar_t* text2, const wchar_t* text3);

protected:
    /// The settings are empty until the first Update.
    explicit CPDFSetting(const ZAVPRODUCTINFO* productInfo);

    /// A handle of the PDF printer, for the caller to close.
    HANDLE OpenPrinterDriver() const;
    const wchar_t* GetPrinterName() const;

private:
    PRIVATEDEVMODE m_saved{};
    PRIVATEDEVMODE m_working{};
    ZAVPRODUCTINFO m_productInfo{};
};

}  // namespace zav::ornivex::printer
