#pragma once

#include <zavprnlib/open_office_print_job.h>

#include <cstddef>
#include <cstdint>

namespace zav::ornivex::printer {

/// What the export helper is to do, in the terms of the suite's PDF filter.
struct _t_OpenOfficeExportBlock {
    std::uint32_t initializationTimeout;
    bool hasPageRange;
    std::uint8_t padding1[3];
    std::int32_t firstPage;  ///< Counted from 1.
    std::int32_t lastPage;
    bool losslessImages;
    std::uint8_t padding2[3];
    std::int32_t imageQuality;
    bool downsizeImages;
    std::uint8_t padding3[3];
    std::int32_t imageResolution;
    std::int32_t pdfA;
    bool structureTags;
    bool formFields;
    std::uint8_t padding4[2];
    std::int32_t alwaysOne = 1;
    bool alwaysFalse;
    bool bookmarks;
    bool notes;
    bool skipEmptyPages;
    std::int32_t initialPanel;
    std::int32_t magnification;
    std::int32_t pageLayout;
    bool hideMenuBar;
    bool hideToolBar;
    bool hideWindowControls;
    std::uint8_t padding5;
};

static_assert(sizeof(_t_OpenOfficeExportBlock) == 64);
static_assert(offsetof(_t_OpenOfficeExportBlock, losslessImages) == 16);
static_assert(offsetof(_t_OpenOfficeExportBlock, structureTags) == 36);
static_assert(offsetof(_t_OpenOfficeExportBlock, initialPanel) == 48);

_t_OpenOfficeExportBlock MakeExportBlock(const CConversionInfo& request, const CPDFSetting& setting,
                                         const _t_OpenOfficeOption& options);

}  // namespace zav::ornivex::printer
