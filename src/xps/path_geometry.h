#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace zav::ornivex::printer {

struct PagePoint {
    double x = 0;
    double y = 0;

    bool operator==(const PagePoint&) const = default;
};

/// An area given by two opposite corners, (x1, y2) and (x2, y1).
struct PageRect {
    double x1 = 0;
    double y1 = 0;
    double x2 = 0;
    double y2 = 0;

    bool operator==(const PageRect&) const = default;
};

struct PathSegment {
    enum class Kind { kMoveTo = 1, kLineTo, kClose };

    Kind kind;
    PagePoint point;  ///< Not used by kClose.
};

using PathGeometry = std::vector<PathSegment>;

/// Reads the Data of a Path: moves, lines, closes and the fill rule, handing on each segment as it is read, so that
/// the geometry need never be held whole. Throws std::runtime_error for anything else.
void ReadPathData(std::wstring_view data, const std::function<void(const PathSegment&)>& segment);
PathGeometry ParsePathData(std::wstring_view data);

/// Makes the bounding box of each figure, as left, bottom, right, top, out of segments given one at a time, and hands
/// it on once the figure is complete. Only four-point figures make areas: any other figure refuses the whole geometry,
/// and the boxes handed on before then stand for nothing.
class FigureRectangles {
public:
    explicit FigureRectangles(std::function<void(const PageRect&)> complete) : m_complete{std::move(complete)} {}

    /// False, from then on, once the segments cannot be four-point figures.
    bool Add(const PathSegment& segment);
    /// Hands on the last figure. False when the geometry is refused, as an empty one is.
    bool Finish();

private:
    std::function<void(const PageRect&)> m_complete;
    PageRect m_box;
    int m_corners = 0;
    bool m_refused = false;
};

/// The bounding box of each figure as left, bottom, right, top; none at all unless every figure has four points.
std::vector<PageRect> GetFigureRectangles(const PathGeometry& geometry);

/// Where the first move goes.
std::optional<PagePoint> GetFirstPoint(const PathGeometry& geometry);

}  // namespace zav::ornivex::printer
