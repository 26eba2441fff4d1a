#pragma once

namespace zav::ornivex::printer {

/// The two sides of a sheet in inches, whichever way it is turned. Letter by default.
struct PaperSides {
    double shorter = 8.5;
    double longer = 11;
};

/// The page set-up of one section of a Word document. Lengths are in points.
struct SectionLayout {
    bool bookFold = false;
    bool twoPagesOnOne = false;
    bool mirrorMargins = false;
    bool landscape = false;
    bool gutterOnTop = false;
    float gutter = 0;
    float topMargin = 0;
    float bottomMargin = 0;
    float leftMargin = 0;
    float rightMargin = 0;
    float pageWidth = 0;
    float pageHeight = 0;
};

/// Whether all that the section's pages would lose on `paper` is margin.
bool WordSectionMarginsFit(const SectionLayout& section, PaperSides paper);

}  // namespace zav::ornivex::printer
