#include "office/word/margin_fit.h"

#include "support/testing.h"

namespace zav::ornivex::printer::test {
namespace {

TEST(WordMargins, FitWhenOnlyMarginIsLostOnThePaper) {
    // On Letter, these pages lose 40 points along the longer side and 20 at each edge across it.
    const SectionLayout portrait{
        .topMargin = 21, .bottomMargin = 41, .leftMargin = 21, .rightMargin = 21, .pageWidth = 652, .pageHeight = 832};
    const SectionLayout landscape{.landscape = true,
                                  .topMargin = 21,
                                  .bottomMargin = 21,
                                  .leftMargin = 41,
                                  .rightMargin = 41,
                                  .pageWidth = 832,
                                  .pageHeight = 652};
    using S = SectionLayout;
    const struct {
        const S& base;
        void (*change)(S&);
        bool fits;
    } cases[] = {
        {portrait, [](S& s) { s.topMargin = 0, s.rightMargin = 20; }, true},
        {portrait, [](S& s) { s.bottomMargin = 40; }, false},
        {portrait, [](S& s) { s.rightMargin = 19; }, false},
        {portrait, [](S& s) { s.leftMargin = 20, s.gutter = 1; }, true},
        {portrait, [](S& s) { s.leftMargin = 20, s.gutter = 1, s.gutterOnTop = true; }, false},
        {portrait, [](S& s) { s.mirrorMargins = true, s.rightMargin = 20; }, false},
        {portrait, [](S& s) { s.mirrorMargins = true, s.leftMargin = 20, s.gutter = 1, s.gutterOnTop = true; }, true},
        {portrait, [](S& s) { s.twoPagesOnOne = true, s.leftMargin = 31, s.rightMargin = 10; }, true},
        {portrait, [](S& s) { s.twoPagesOnOne = true, s.leftMargin = 30, s.rightMargin = 10; }, false},
        {landscape, [](S& s) { s.rightMargin = 0, s.bottomMargin = 20; }, true},
        {landscape, [](S& s) { s.bottomMargin = 19; }, false},
        {landscape, [](S& s) { s.leftMargin = 40, s.gutter = 1; }, true},
        {landscape, [](S& s) { s.leftMargin = 40, s.gutter = 1, s.gutterOnTop = true; }, false},
        {landscape, [](S& s) { s.topMargin = 20, s.gutter = 1; }, false},
        {landscape, [](S& s) { s.topMargin = 20, s.gutter = 1, s.gutterOnTop = true; }, true},
        {landscape, [](S& s) { s.mirrorMargins = true, s.rightMargin = 40; }, false},
        {landscape, [](S& s) { s.mirrorMargins = s.twoPagesOnOne = true, s.rightMargin = 40; }, true},
        {landscape, [](S& s) { s.landscape = false, s.bookFold = true; }, true},
    };
    for (const auto& row : cases) {
        S section = row.base;
        row.change(section);
        EXPECT_EQ(WordSectionMarginsFit(section, {}), row.fits) << "row " << &row - cases;
    }
}

}  // namespace
}  // namespace zav::ornivex::printer::test
