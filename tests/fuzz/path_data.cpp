/*
 * Runs one text through the number reader, the transform chain and the path parser, then puts the
 * parsed rectangles and first point through that chain.
 */
#include "core/numbers.h"
#include "fuzzing.h"
#include "xps/transform_chain.h"

namespace zav::ornivex::printer::test {

void Fuzz(Bytes input) {
    const std::wstring text = AsText(input);
    LeadingInteger(text);
    TransformChain transforms;
    transforms.Compose(text);
    // The second call composes onto whatever the first one left.
    transforms.Compose(text);
    MayReject([&] {
        const PathGeometry geometry = ParsePathData(text);
        for (const PageRect& area : GetFigureRectangles(geometry)) transforms.TransformRect(area);
        transforms.TransformPoint(GetFirstPoint(geometry).value_or(PagePoint{}));
    });
}

}  // namespace zav::ornivex::printer::test
