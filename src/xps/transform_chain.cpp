#include "xps/transform_chain.h"

#include <stdexcept>

#include "xps/geometry_scanner.h"

namespace zav::ornivex::printer {

std::optional<TransformChain::Matrix> TransformChain::Matrix::Parse(std::wstring_view text) {
    GeometryScanner scanner{text};
    if (!scanner.AtNumber()) return std::nullopt;
    try {
        Matrix matrix{.m11 = scanner.Number()};
        for (double* value : {&matrix.m12, &matrix.m21, &matrix.m22, &matrix.dx, &matrix.dy})
            *value = scanner.NumberAfterComma();
        return matrix;
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

TransformChain::Matrix TransformChain::Matrix::FollowedBy(const Matrix& outer) const {
    const PagePoint offset = outer.Apply({dx, dy});
    return {.m11 = m11 * outer.m11 + m12 * outer.m21,
            .m12 = m11 * outer.m12 + m12 * outer.m22,
            .m21 = m21 * outer.m11 + m22 * outer.m21,
            .m22 = m21 * outer.m12 + m22 * outer.m22,
            .dx = offset.x,
            .dy = offset.y};
}

PagePoint TransformChain::Matrix::Apply(PagePoint point) const {
    return {m11 * point.x + m21 * point.y + dx, m12 * point.x + m22 * point.y + dy};
}

void TransformChain::Compose(std::wstring_view matrixText) {
    if (const auto inner = Matrix::Parse(matrixText)) m_composed = inner->FollowedBy(m_composed.value_or(Matrix{}));
}

PagePoint TransformChain::TransformPoint(PagePoint point) const {
    if (m_composed) point = m_composed->Apply(point);
    return {point.x * kPointsPerXpsUnit, point.y * kPointsPerXpsUnit};
}

PageRect TransformChain::TransformRect(const PageRect& rect) const {
    const PagePoint first = TransformPoint({rect.x1, rect.y2});
    const PagePoint second = TransformPoint({rect.x2, rect.y1});
    return {first.x, second.y, second.x, first.y};
}

}  // namespace zav::ornivex::printer
