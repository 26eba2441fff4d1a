#pragma once

#include <optional>
#include <string_view>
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

/// Reads the Data of a Path: moves, lines, closes and the fill rule. Throws std::runtime_error for anything else.
PathGeometry ParsePathData(std::wstring_view data);

/// The bounding box of each figure as left, bottom, right, top; none at all unless every figure has four points.
std::vector<PageRect> GetFigureRectangles(const PathGeometry& geometry);

/// Where the first move goes.
std::optional<PagePoint> GetFirstPoint(const PathGeometry& geometry);

}  // namespace zav::ornivex::printer
