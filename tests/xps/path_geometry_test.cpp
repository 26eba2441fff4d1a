#include "xps/path_geometry.h"

#include "support/testing.h"
#include "xps/transform_chain.h"

namespace zav::ornivex::printer::test {
namespace {

using testing::ThrowsMessage;

TEST(PathGeometry, OnlyFiguresOfFourPointsAreRectangles) {
    const std::pair<const wchar_t*, std::vector<PageRect>> cases[] = {
        {L"M 10,10 L 20,10 20,30 10,30 Z ", {{10, 30, 20, 10}}},
        {L"F1M10 , 10L20,10L20,30L10,30", {{10, 30, 20, 10}}},
        {L"m 10,10 l 10,0 0,20 -10,0 z Z m 5,5 l .5,0 0,1 -.5,0", {{10, 30, 20, 10}, {15, 16, 15.5, 15}}},
        {L"M 1.5.3,5-3 L 2,5 2,6 1.5,6", {{1.5, 6, 2, 5}}},
        {L"", {}},
        {L"L 1,0 1,1 0,1 0,0", {}},
        {L"M 0,0 L 1,0 1,1 Z", {}},
        {L"M 0,0 L 1,0 1,1 0,1 0,0", {}},
        {L"M 0,0 L 1,0 1,1 0,1 M 5,5", {}},
        {L"M 5,5 M 0,0 L 1,0 1,1 0,1", {}},
    };
    for (const auto& [data, rectangles] : cases)
        EXPECT_EQ(GetFigureRectangles(ParsePathData(data)), rectangles) << data;
}

TEST(PathGeometry, MalformedDataIsRefused) {
    const std::pair<const wchar_t*, const char*> cases[] = {
        {L"M 0,0 C 1,1 2,2 3,3", "unknown path operator"},
        {L"M 0,0 1,1", "unknown path operator"},
        {L"M 1e3,0", "',' expected"},
        {L"M 1", "',' expected"},
        {L"M -,0", "Numeric expected"},
        {L"M +1,0", "Numeric expected"},
        {L"M 0,0 L ", "Numeric expected"},
    };
    for (const auto& [data, message] : cases)
        EXPECT_THAT([&] { ParsePathData(data); }, ThrowsMessage<std::runtime_error>(message)) << data;
}

TEST(TransformChain, TheInnermostActsFirstAndUnusableMatricesAreSkipped) {
    TransformChain chain;
    EXPECT_EQ(chain.TransformPoint({96, 48}), (PagePoint{72, 36}));

    for (const auto* matrix :
         {L"1,2,3,4,5,6", L"{StaticResource m}", L"9,0,0,9,1", L"9e1,0,0,9,0,0", L"7, 8,9,10,11,12,x"})
        chain.Compose(matrix);
    // (1, 2) goes to (36, 40), and that to (161, 238).
    EXPECT_EQ(chain.TransformPoint({1, 2}), (PagePoint{120.75, 178.5}));
    EXPECT_EQ(chain.TransformRect({1, 0, 0, 2}), (PageRect{120.75, 57, 39, 178.5}));
}

}  // namespace
}  // namespace zav::ornivex::printer::test
