#include "xps/path_geometry.h"

#include <algorithm>
#include <stdexcept>

#include "xps/geometry_scanner.h"

namespace zav::ornivex::printer {
namespace {

using Kind = PathSegment::Kind;

constexpr int kCornerCount = 4;

PagePoint ReadPoint(GeometryScanner& scanner, bool relative, PagePoint current) {
    const PagePoint point{scanner.Number(), scanner.NumberAfterComma()};
    return relative ? PagePoint{current.x + point.x, current.y + point.y} : point;
}

PageRect Enclosing(const PageRect& box, PagePoint point) {
    return {std::min(box.x1, point.x), std::max(box.y1, point.y), std::max(box.x2, point.x), std::min(box.y2, point.y)};
}

}  // namespace

PathGeometry ParsePathData(std::wstring_view data) {
    PathGeometry geometry;
    PagePoint current;
    PagePoint figureStart;
    for (GeometryScanner scanner{data}; !scanner.AtEnd();) {
        switch (const wchar_t command = scanner.Character()) {
            case L'M':
            case L'm':
                figureStart = current = ReadPoint(scanner, command == L'm', current);
                geometry.push_back({Kind::kMoveTo, current});
                break;
            case L'L':
            case L'l':
                do {
                    current = ReadPoint(scanner, command == L'l', current);
                    geometry.push_back({Kind::kLineTo, current});
                } while (scanner.AtNumber());
                break;
            case L'Z':
            case L'z':
                current = figureStart;
                geometry.push_back({Kind::kClose});
                break;
            case L'F':
            case L'f': scanner.Number(); break;
            default: throw std::runtime_error{"unknown path operator"};
        }
    }
    return geometry;
}

std::vector<PageRect> GetFigureRectangles(const PathGeometry& geometry) {
    std::vector<PageRect> boxes;
    int corners = 0;
    for (const auto& [kind, point] : geometry) {
        const bool figureIsOpen = corners > 0 && corners < kCornerCount;
        if (kind == Kind::kMoveTo && !figureIsOpen) {
            boxes.push_back({point.x, point.y, point.x, point.y});
            corners = 1;
        } else if (kind == Kind::kLineTo && figureIsOpen) {
            boxes.back() = Enclosing(boxes.back(), point);
            ++corners;
        } else if (kind != Kind::kClose || corners != kCornerCount) {
            return {};
        }
    }
    if (corners != kCornerCount) return {};
    return boxes;
}

std::optional<PagePoint> GetFirstPoint(const PathGeometry& geometry) {
    const auto move = std::ranges::find(geometry, Kind::kMoveTo, &PathSegment::kind);
    if (move == geometry.end()) return std::nullopt;
    return move->point;
}

}  // namespace zav::ornivex::printer
