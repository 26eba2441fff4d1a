#pragma once

#include <optional>
#include <string_view>

#include "xps/path_geometry.h"

namespace zav::ornivex::printer {

/// XPS measures in 1/96 inch, PDF in 1/72.
inline constexpr double kPointsPerXpsUnit = 0.75;

/// The transforms around an element, composed into one. It takes the element's coordinates to points on the page.
class TransformChain {
public:
    /// Adds the innermost transform, "m11,m12,m21,m22,dx,dy". A text that does not give six numbers is skipped.
    void Compose(std::wstring_view matrixText);

    PagePoint TransformPoint(PagePoint point) const;
    /// Moves the two corners alone, so a rotated area does not give its bounding box.
    PageRect TransformRect(const PageRect& rect) const;

private:
    struct Matrix {
        double m11 = 1, m12 = 0, m21 = 0, m22 = 1, dx = 0, dy = 0;

        static std::optional<Matrix> Parse(std::wstring_view text);
        Matrix FollowedBy(const Matrix& outer) const;
        PagePoint Apply(PagePoint point) const;
    };

    std::optional<Matrix> m_composed;
};

}  // namespace zav::ornivex::printer
