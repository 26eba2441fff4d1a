#pragma once

#include <cstdint>

namespace zav::ornivex::printer {

// The choices of CPDFSetting. The library stores their numbers; it is the PDF printer that gives them their effect.

enum prnFontEmbedding : std::int32_t {
    prnFontEmbedNone = 0,
    prnFontEmbedSubset = 1,
    prnFontEmbedFull = 2,
};

enum prnFontSubstitution : std::int32_t {
    prnFontSubstituteNone = 0,
    prnFontSubstituteTable = 1,
    prnFontSubstituteAutomatic = 2,
};

enum prnImageCompression : std::int32_t {
    prnImageCompressJpeg = 0,
    prnImageCompressLossless = 1,
    prnImageCompressAutomatic = 2,
};

enum prnSecEncryption : std::int32_t {
    prnSecEncrypt40Bits = 0,
    prnSecEncrypt128Bits = 1,
};

enum prnSecPrintingPerm : std::int32_t {
    prnSecPrintingAllowed = 0,
    prnSecPrintingDenied = 1,
    prnSecPrintingLowResolution = 2,
};

enum prnSecModificationPerm : std::int32_t {
    prnSecModificationAllowed = 0,
    prnSecModificationDenied = 1,
    prnSecModificationAssemblyOnly = 2,
};

enum prnSecExtractionPerm : std::int32_t {
    prnSecExtractionAllowed = 0,
    prnSecExtractionDenied = 1,
    prnSecExtractionAccessibilityOnly = 2,
};

enum prnSecAnnotationPerm : std::int32_t {
    prnSecAnnotationAllowed = 0,
    prnSecAnnotationDenied = 1,
    prnSecAnnotationFormsOnly = 2,
};

enum prnWmarkHPosition : std::int32_t {
    prnWmarkHPosCenter = 0,
    prnWmarkHPosLeft = 1,
    prnWmarkHPosRight = 2,
};

enum prnWmarkVPosition : std::int32_t {
    prnWmarkVPosCenter = 0,
    prnWmarkVPosTop = 1,
    prnWmarkVPosBottom = 2,
};

enum prnWmarkAlignment : std::int32_t {
    prnWmarkAlignCenter = 0,
    prnWmarkAlignLeft = 1,
    prnWmarkAlignRight = 2,
};

enum prnWmarkZOrder : std::int32_t {
    prnWmarkAboveContent = 0,
    prnWmarkBelowContent = 1,
};

enum prnStampHPosition : std::int32_t {
    prnStampHPosCenter = 0,
    prnStampHPosLeft = 1,
    prnStampHPosRight = 2,
};

enum prnStampVPosition : std::int32_t {
    prnStampVPosCenter = 0,
    prnStampVPosTop = 1,
    prnStampVPosBottom = 2,
};

enum prnStampZOrder : std::int32_t {
    prnStampAboveContent = 0,
    prnStampBelowContent = 1,
};

enum prnFolderDefault : std::int32_t {
    prnFolderDocuments = 0,
    prnFolderDesktop = 1,
    prnFolderSpecified = 2,
};

enum prnViewerPanel : std::int32_t {
    prnViewerPanelDefault = 0,
    prnViewerPanelBookmarks = 1,
    prnViewerPanelThumbnails = 2,
    prnViewerPanelNone = 3,
    prnViewerPanelFullScreen = 4,
};

enum prnViewerPageLayout : std::int32_t {
    prnViewerLayoutDefault = 0,
    prnViewerLayoutSinglePage = 1,
    prnViewerLayoutContinuous = 2,
    prnViewerLayoutFacing = 3,
    prnViewerLayoutContinuousFacing = 4,
};

enum prnViewerMagnification : std::int32_t {
    prnViewerMagnifyDefault = 0,
    prnViewerMagnifyFitPage = 1,
    prnViewerMagnifyFitWidth = 2,
    prnViewerMagnifyFitVisible = 3,
};

enum prnViewerPrintScaling : std::int32_t {
    prnViewerPrintScalingDefault = 0,
    prnViewerPrintScalingNone = 1,
};

enum prnPdfAConformance : std::int32_t {
    prnPdfANone = 0,
    prnPdfA1b = 1,
    prnPdfA1a = 2,
};

enum prnPdfXConformance : std::int32_t {
    prnPdfXNone = 0,
    prnPdfX1a = 1,
    prnPdfX3 = 3,
};

enum prnSigKeyLength : std::int32_t {
    prnSigKey1024Bits = 0,
    prnSigKey2048Bits = 1,
};

}  // namespace zav::ornivex::printer
