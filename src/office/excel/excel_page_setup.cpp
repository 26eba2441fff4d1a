#include "office/excel/excel_page_setup.h"

#include <algorithm>

namespace zav::ornivex::printer {
namespace {

// The properties of PageSetup.
constexpr DISPID kOrientation = 134;
constexpr DISPID kZoom = 663;
constexpr DISPID kLeftMargin = 999;
constexpr DISPID kRightMargin = 1000;
constexpr DISPID kTopMargin = 1001;
constexpr DISPID kBottomMargin = 1002;
constexpr DISPID kPaperSize = 1007;
constexpr DISPID kFitToPagesTall = 1013;
constexpr DISPID kFitToPagesWide = 1014;

constexpr int xlPortrait = 1;
constexpr int xlLandscape = 2;

// The XlPaperSize of each prnMsoPaperSize but the custom one, which Excel cannot be given.
constexpr int ExcelPaperSizeMap[] = {16, 17, 1, 2,  5,  7,  8,  9,  10, 11, 12, 13, 24, 25, 26, 41, 40, 39, 14, 4, 18,
                                     15, 6,  3, 19, 20, 21, 22, 23, 33, 34, 35, 29, 30, 28, 31, 32, 27, 36, 37, 38};
static_assert(std::size(ExcelPaperSizeMap) == prnMsoPaperCustom);

Variant PagesOrFalse(int pages) { return pages > 0 ? Variant{pages} : Variant{false}; }

}  // namespace

ExcelPageSetupByDispId::ExcelPageSetupByDispId(const ExcelOption& options, const AutomationObject& application) {
    AddMargins(options, application);
    AddPaper(options);
    AddScaling(options);
}

void ExcelPageSetupByDispId::ApplyTo(const AutomationObject& sheet, bool isWorksheet) const {
    AutomationObject pageSetup;
    for (const auto& [property, value, worksheetsOnly] : m_changes) {
        if (worksheetsOnly && !isWorksheet) continue;
        if (!pageSetup) pageSetup = sheet.Get(L"PageSetup");
        pageSetup.Put(property, value);
    }
}

void ExcelPageSetupByDispId::AddMargins(const ExcelOption& options, const AutomationObject& application) {
    const std::pair<DISPID, double> margins[] = {{kLeftMargin, options.MarginLeft},
                                                 {kTopMargin, options.MarginTop},
                                                 {kRightMargin, options.MarginRight},
                                                 {kBottomMargin, options.MarginBottom}};
    if (std::ranges::none_of(margins, [](const auto& margin) { return margin.second >= 0; })) return;
    for (const auto& [property, inches] : margins) {
        const double points = application.Call(L"InchesToPoints", inches).AsDouble();
        if (inches >= 0) m_changes.push_back({property, points});
    }
}

void ExcelPageSetupByDispId::AddPaper(const ExcelOption& options) {
    if (options.PaperOrientation == prnOrientationPortrait) m_changes.push_back({kOrientation, xlPortrait});
    if (options.PaperOrientation == prnOrientationLandscape) m_changes.push_back({kOrientation, xlLandscape});
    if (options.PaperSize >= prnMsoPaper10x14 && options.PaperSize < prnMsoPaperCustom)
        m_changes.push_back({kPaperSize, ExcelPaperSizeMap[options.PaperSize]});
}

// Each way of scaling switches the other off.
void ExcelPageSetupByDispId::AddScaling(const ExcelOption& options) {
    const auto scale = [this](DISPID property, const Variant& value) { m_changes.push_back({property, value, true}); };
    if (options.Zoom >= kSmallestExcelZoom && options.Zoom <= kLargestExcelZoom) {
        scale(kZoom, options.Zoom);
        scale(kFitToPagesWide, false);
        scale(kFitToPagesTall, false);
    } else if (options.FitToPagesWide > 0 || options.FitToPagesTall > 0) {
        scale(kFitToPagesWide, PagesOrFalse(options.FitToPagesWide));
        scale(kFitToPagesTall, PagesOrFalse(options.FitToPagesTall));
        scale(kZoom, false);
    }
}

}  // namespace zav::ornivex::printer
