#pragma once

#include <cstddef>
#include <cstdint>

namespace zav::ornivex::printer {

inline constexpr std::uint32_t PRIVATEDEVMODE_SIGNATURE = 0xE71EDF20;

#pragma pack(push, 4)

/// The PDF settings: the private part of the PDF printer's DEVMODE. CPDFSetting knows the bits and the valid values.
struct PRIVATEDEVMODE {
    struct Header {
        std::uint32_t signature;  ///< PRIVATEDEVMODE_SIGNATURE
        std::uint32_t size;       ///< Of the whole record, or of the older format, which ends before `standard`.
        std::uint32_t reserved;
    };

    struct Font {
        std::uint32_t flags;
    };

    struct Image {
        std::uint32_t flags;
        std::int32_t quality;
        std::int32_t downsizeResolution;
        std::uint32_t compression;
    };

    struct Security {
        std::uint32_t flags;
        std::uint32_t encryption;
        std::uint32_t permissions;  ///< The user access permissions of ISO 32000-1, table 22.
        wchar_t ownerPassword[33];
        wchar_t userPassword[33];
    };

    struct Watermark {
        std::uint32_t flags;
        std::int32_t angle;
        std::int32_t fontSize;
        wchar_t fontName[32];
        wchar_t text[512];
        std::uint32_t color;  ///< 0x00RRGGBB
        std::uint32_t opacity;
        std::uint32_t placement;
        double horizontalOffset;
        double verticalOffset;
    };

    struct Stamp {
        std::uint32_t flags;
        wchar_t fileName[260];
        std::int32_t zoom;
        std::uint32_t transparentColor;  ///< 0x00RRGGBB
        std::uint32_t placement;
        double horizontalOffset;
        double verticalOffset;
    };

    template <std::size_t Capacity, std::size_t KeywordsCapacity>
    struct MetaData {
        std::uint32_t flags;
        wchar_t creator[Capacity];
        wchar_t title[Capacity];
        wchar_t author[Capacity];
        wchar_t subject[Capacity];
        wchar_t keywords[KeywordsCapacity];
    };

    struct Folder {
        std::uint32_t flags;
        wchar_t specifiedPath[260];
    };

    struct Signature {
        std::uint32_t flags;
        wchar_t digitalIdFileName[260];
        wchar_t contact[128];
        wchar_t location[128];
        wchar_t purpose[128];
        std::int32_t imageZoom;
        double imageLeft;  ///< In points.
        double imageTop;   ///< In points.
        wchar_t imageFileName[260];
    };

    struct Ui {
        std::uint32_t flags;
    };

    struct Viewer {
        std::uint32_t reserved;
        std::uint32_t panel;
        std::uint32_t pageLayout;
        std::uint32_t magnification;
        std::uint32_t printScaling;
        std::uint32_t flags;
    };

    struct Standard {
        std::uint32_t conformance;
        std::uint8_t reserved1[520];
        wchar_t cmykProfile[260];
        std::uint8_t reserved2[2112];
    };

    Header header;
    Font font;
    Image image;
    Security security;
    Watermark watermarks[4];
    Stamp stamps[4];
    MetaData<128, 256> shortMetaData;  ///< For readers of the older format; made from `metaData` on saving.
    Folder folder;
    Signature signature;
    Ui ui;
    Viewer viewer;
    Standard standard;
    MetaData<1024, 1024> metaData;
};

#pragma pack(pop)

static_assert(sizeof(PRIVATEDEVMODE) == 24220);
static_assert(offsetof(PRIVATEDEVMODE, font) == 12);
static_assert(offsetof(PRIVATEDEVMODE, image) == 16);
static_assert(offsetof(PRIVATEDEVMODE, image.quality) == 20);
static_assert(offsetof(PRIVATEDEVMODE, image.downsizeResolution) == 24);
static_assert(offsetof(PRIVATEDEVMODE, image.compression) == 28);
static_assert(offsetof(PRIVATEDEVMODE, security) == 32);
static_assert(offsetof(PRIVATEDEVMODE, security.encryption) == 36);
static_assert(offsetof(PRIVATEDEVMODE, security.permissions) == 40);
static_assert(offsetof(PRIVATEDEVMODE, security.ownerPassword) == 44);
static_assert(offsetof(PRIVATEDEVMODE, security.userPassword) == 110);
static_assert(offsetof(PRIVATEDEVMODE, watermarks) == 176);
static_assert(offsetof(PRIVATEDEVMODE, stamps) == 4688);
static_assert(offsetof(PRIVATEDEVMODE, shortMetaData) == 6896);
static_assert(offsetof(PRIVATEDEVMODE, shortMetaData.creator) == 6900);
static_assert(offsetof(PRIVATEDEVMODE, shortMetaData.title) == 7156);
static_assert(offsetof(PRIVATEDEVMODE, shortMetaData.author) == 7412);
static_assert(offsetof(PRIVATEDEVMODE, shortMetaData.subject) == 7668);
static_assert(offsetof(PRIVATEDEVMODE, shortMetaData.keywords) == 7924);
static_assert(offsetof(PRIVATEDEVMODE, folder) == 8436);
static_assert(offsetof(PRIVATEDEVMODE, folder.specifiedPath) == 8440);
static_assert(offsetof(PRIVATEDEVMODE, signature) == 8960);
static_assert(offsetof(PRIVATEDEVMODE, signature.digitalIdFileName) == 8964);
static_assert(offsetof(PRIVATEDEVMODE, signature.contact) == 9484);
static_assert(offsetof(PRIVATEDEVMODE, signature.location) == 9740);
static_assert(offsetof(PRIVATEDEVMODE, signature.purpose) == 9996);
static_assert(offsetof(PRIVATEDEVMODE, signature.imageZoom) == 10252);
static_assert(offsetof(PRIVATEDEVMODE, signature.imageLeft) == 10256);
static_assert(offsetof(PRIVATEDEVMODE, signature.imageTop) == 10264);
static_assert(offsetof(PRIVATEDEVMODE, signature.imageFileName) == 10272);
static_assert(offsetof(PRIVATEDEVMODE, ui) == 10792);
static_assert(offsetof(PRIVATEDEVMODE, viewer) == 10796);
static_assert(offsetof(PRIVATEDEVMODE, viewer.panel) == 10800);
static_assert(offsetof(PRIVATEDEVMODE, viewer.pageLayout) == 10804);
static_assert(offsetof(PRIVATEDEVMODE, viewer.magnification) == 10808);
static_assert(offsetof(PRIVATEDEVMODE, viewer.printScaling) == 10812);
static_assert(offsetof(PRIVATEDEVMODE, viewer.flags) == 10816);
static_assert(offsetof(PRIVATEDEVMODE, standard) == 10820);
static_assert(offsetof(PRIVATEDEVMODE, standard.cmykProfile) == 11344);
static_assert(offsetof(PRIVATEDEVMODE, metaData) == 13976);
static_assert(offsetof(PRIVATEDEVMODE, metaData.creator) == 13980);
static_assert(offsetof(PRIVATEDEVMODE, metaData.title) == 16028);
static_assert(offsetof(PRIVATEDEVMODE, metaData.author) == 18076);
static_assert(offsetof(PRIVATEDEVMODE, metaData.subject) == 20124);
static_assert(offsetof(PRIVATEDEVMODE, metaData.keywords) == 22172);

static_assert(sizeof(PRIVATEDEVMODE::Watermark) == 1128);
static_assert(offsetof(PRIVATEDEVMODE::Watermark, angle) == 4);
static_assert(offsetof(PRIVATEDEVMODE::Watermark, fontSize) == 8);
static_assert(offsetof(PRIVATEDEVMODE::Watermark, fontName) == 12);
static_assert(offsetof(PRIVATEDEVMODE::Watermark, text) == 76);
static_assert(offsetof(PRIVATEDEVMODE::Watermark, color) == 1100);
static_assert(offsetof(PRIVATEDEVMODE::Watermark, opacity) == 1104);
static_assert(offsetof(PRIVATEDEVMODE::Watermark, placement) == 1108);
static_assert(offsetof(PRIVATEDEVMODE::Watermark, horizontalOffset) == 1112);
static_assert(offsetof(PRIVATEDEVMODE::Watermark, verticalOffset) == 1120);

static_assert(sizeof(PRIVATEDEVMODE::Stamp) == 552);
static_assert(offsetof(PRIVATEDEVMODE::Stamp, fileName) == 4);
static_assert(offsetof(PRIVATEDEVMODE::Stamp, zoom) == 524);
static_assert(offsetof(PRIVATEDEVMODE::Stamp, transparentColor) == 528);
static_assert(offsetof(PRIVATEDEVMODE::Stamp, placement) == 532);
static_assert(offsetof(PRIVATEDEVMODE::Stamp, horizontalOffset) == 536);
static_assert(offsetof(PRIVATEDEVMODE::Stamp, verticalOffset) == 544);

}  // namespace zav::ornivex::printer
