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

void ReadPathData(std::wstring_view data, const std::function<void(const PathSegment&)>& segment) {
    PagePoint current;
    PagePoint figureStart;
    for (GeometryScanner scanner{data}; !scanner.AtEnd();) {
        switch (const wchar_t command = scanner.Character()) {
            case L'M':
            case L'm':
                figureStart = current = ReadPoint(scanner, command == L'm', current);
                segment({Kind::kMoveTo, current});
                break;
            case L'L':
            case L'l':
                do {
                    current = ReadPoint(scanner, command == L'l', current);
                    segment({Kind::kLineTo, current});
                } while (scanner.AtNumber());
                break;
            case L'Z':
            case L'z':
                current = figureStart;
                segment({Kind::kClose});
                break;
            case L'F':
            case L'f': scanner.Number(); break;
            default: throw std::runtime_error{"unknown path operator"};
        }
    }
}

PathGeometry ParsePathData(std::wstring_view data) {
    PathGeometry geometry;
    ReadPathData(data, [&](const PathSegment& segment) { geometry.push_back(segment); });
    return geometry;
}

bool FigureRectangles::Add(const PathSegment& segment) {
    if (m_refused) return false;
    const auto& [kind, point] = segment;
    const bool figureIsOpen = m_corners > 0 && m_corners < kCornerCount;
    if (kind == Kind::kMoveTo && !figureIsOpen) {
        if (m_corners == kCornerCount) m_complete(m_box);
        m_box = {point.x, point.y, point.x, point.y};
        m_corners = 1;
    } else if (kind == Kind::kLineTo && figureIsOpen) {
        m_box = Enclosing(m_box, point);
        ++m_corners;
    } else if (kind != Kind::kClose || m_corners != kCornerCount) {
        m_refused = true;
    }
    return !m_refused;
}

bool FigureRectangles::Finish() {
    if (m_refused || m_corners != kCornerCount) return false;
    m_complete(m_box);
    m_corners = 0;
    return true;
}

std::vector<PageRect> GetFigureRectangles(const PathGeometry& geometry) {
    std::vector<PageRect> boxes;
    FigureRectangles figures{[&](const PageRect& box) { boxes.push_back(box); }};
    for (const PathSegment& segment : geometry) {
        if (!figures.Add(segment)) return {};
    }
    if (!figures.Finish()) return {};
    return boxes;
}

std::optional<PagePoint> GetFirstPoint(const PathGeometry& geometry) {
    const auto move = std::ranges::find(geometry, Kind::kMoveTo, &PathSegment::kind);
    if (move == geometry.end()) return std::nullopt;
    return move->point;
}

}  // namespace zav::ornivex::printer
