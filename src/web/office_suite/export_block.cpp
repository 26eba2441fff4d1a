#include "web/office_suite/export_block.h"

#include "core/table.h"

namespace zav::ornivex::printer {
namespace {

constexpr std::int32_t kResolutions[] = {75, 150, 300, 600};
constexpr std::int32_t kHighestResolution = 1200;

// What the suite has no counterpart for becomes 0, its default.
constexpr std::pair<prnViewerPanel, std::int32_t> kPanels[] = {
    {prnViewerPanelBookmarks, 1},
    {prnViewerPanelThumbnails, 2},
};
constexpr std::pair<prnViewerMagnification, std::int32_t> kMagnifications[] = {
    {prnViewerMagnifyFitPage, 1},
    {prnViewerMagnifyFitWidth, 2},
    {prnViewerMagnifyFitVisible, 3},
};
constexpr std::pair<prnViewerPageLayout, std::int32_t> kPageLayouts[] = {
    {prnViewerLayoutSinglePage, 1},
    {prnViewerLayoutContinuous, 2},
    {prnViewerLayoutFacing, 3},
    {prnViewerLayoutContinuousFacing, 3},
};

std::int32_t RoundResolutionUp(long dpi) {
    for (const std::int32_t resolution : kResolutions) {
        if (dpi <= resolution) return resolution;
    }
    return kHighestResolution;
}

std::int32_t CountedFromOne(long page) { return page < INT32_MAX ? page + 1 : page; }

}  // namespace

_t_OpenOfficeExportBlock MakeExportBlock(const CConversionInfo& request, const CPDFSetting& setting,
                                         const _t_OpenOfficeOption& options) {
    return {
        .initializationTimeout = request.GetInitializationTimeout(),
        .hasPageRange = request.GetPageFrom() >= 0,
        .firstPage = CountedFromOne(request.GetPageFrom()),
        .lastPage = CountedFromOne(request.GetPageTo()),
        .losslessImages = setting.Get_ImageCompression() == prnImageCompressLossless,
        .imageQuality = setting.Get_ImageQuality(),
        .downsizeImages = setting.Get_ImageDownsizing() != 0,
        .imageResolution = RoundResolutionUp(setting.Get_ImageDownsizeResolution()),
        .pdfA = setting.Get_StandardPdfAConformance() != prnPdfANone,
        .structureTags = options.ProduceDocStructureTags != 0,
        .formFields = options.ConvertFormFields != 0,
        .bookmarks = options.ConvertBookmarks != 0,
        .notes = options.ConvertNotes != 0,
        .skipEmptyPages = options.SkipEmptyPages != 0,
        .initialPanel = Lookup(kPanels, setting.Get_ViewerPanel(), 0),
        .magnification = Lookup(kMagnifications, setting.Get_ViewerMagnification(), 0),
        .pageLayout = Lookup(kPageLayouts, setting.Get_ViewerPageLayout(), 0),
        .hideMenuBar = setting.Get_ViewerHideMenuBar() != 0,
        .hideToolBar = setting.Get_ViewerHideToolBar() != 0,
        .hideWindowControls = setting.Get_ViewerHideWinControls() != 0,
    };
}

}  // namespace zav::ornivex::printer
