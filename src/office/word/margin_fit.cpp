#include "office/word/margin_fit.h"

namespace zav::ornivex::printer {
namespace {

constexpr double kPointsPerInch = 72;

// How much larger than the paper a page is, in points. Along the paper's longer side all of that is lost at one edge;
// across it the page is centred, so each edge loses half.
struct Overhang {
    double along;
    double acrossEachEdge;
};

Overhang OverhangOf(double pageAlong, double pageAcross, PaperSides paper) {
    return {pageAlong - paper.longer * kPointsPerInch, (pageAcross - paper.shorter * kPointsPerInch) / 2};
}

bool LandscapeFits(const SectionLayout& section, PaperSides paper) {
    const auto [along, across] = OverhangOf(section.pageWidth, section.pageHeight, paper);
    const bool folded = section.bookFold || section.twoPagesOnOne;
    const bool mirrored = !folded && section.mirrorMargins;
    const bool gutterOnTop = !folded && !mirrored && section.gutterOnTop;
    const float left = section.leftMargin + (gutterOnTop ? 0 : section.gutter);
    const float top = section.topMargin + (gutterOnTop ? section.gutter : 0);

    if (mirrored && along >= section.rightMargin) return false;
    return along < left && across < top && across <= section.bottomMargin;
}

bool PortraitFits(const SectionLayout& section, PaperSides paper) {
    const auto [along, across] = OverhangOf(section.pageHeight, section.pageWidth, paper);
    if (along >= section.bottomMargin) return false;
    if (section.twoPagesOnOne)
        return across < section.leftMargin && 2 * across < section.leftMargin + section.rightMargin;
    if (section.mirrorMargins) return across < section.leftMargin + section.gutter && across < section.rightMargin;
    return across < section.leftMargin + (section.gutterOnTop ? 0 : section.gutter) && across <= section.rightMargin;
}

}  // namespace

bool WordSectionMarginsFit(const SectionLayout& section, PaperSides paper) {
    return section.landscape || section.bookFold ? LandscapeFits(section, paper) : PortraitFits(section, paper);
}

}  // namespace zav::ornivex::printer
