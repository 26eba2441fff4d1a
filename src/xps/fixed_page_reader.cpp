/*
 * Walks the markup of one page once and gathers its size, its linked rectangles and its named
 * points. ReadNodes sends start tags to handlers by name, while open canvases form a stack whose
 * top holds the combined transform for what lies inside. Areas lie in one flat list, and the links
 * divide it into consecutive runs by address, so AddArea and DropAreasFrom must keep the two in
 * step.
 */
#include "xps/fixed_page_reader.h"

#include <cmath>
#include <stdexcept>

#include "core/errors.h"
#include "core/numbers.h"
#include "core/reading_watch.h"
#include "core/table.h"
#include "system/unpack_budget.h"
#include "xps/font_cache.h"
#include "xps/part_names.h"
#include "xps/xml_part_reader.h"

namespace zav::ornivex::printer {
namespace {

constexpr wchar_t kNavigateUri[] = L"FixedPage.NavigateUri";
/// What a named place holds in memory besides its name, with the node of its map.
constexpr std::uint64_t kAnchorBytes = 96;

}  // namespace

FixedPage FixedPageReader::Parse(const XmlLiteModule& xmlLite, const std::wstring& folder, const std::wstring& partName,
                                 FontCache& fonts, const ReadingWatch& watch, UnpackBudget& budget) {
    FixedPage page;
    try {
        XmlPartReader xml{xmlLite, PartFilePath(folder, partName), XmlPartReader::Names::kLocal, watch};
        if (xml.NextElement() && xml.Name() == L"FixedPage")
            FixedPageReader{xml, partName, fonts, budget, page}.ReadNodes();
    } catch (const PackageTooLarge&) {
        // This handler has to come before the one for std::runtime_error, so that an exhausted
        // budget leaves Parse instead of passing for a damaged page.
        throw;
    } catch (const std::runtime_error&) {
        // The page still counts, with what was found before.
    }
    return page;
}

void FixedPageReader::ReadNodes() {
    static constexpr std::pair<std::wstring_view, void (FixedPageReader::*)()> kHandlers[] = {
        {L"Glyphs", &FixedPageReader::ReadGlyphs},
        {L"Path", &FixedPageReader::ReadPath},
        {L"Canvas", &FixedPageReader::OpenCanvas},
        {L"Canvas.RenderTransform", &FixedPageReader::ReadCanvasTransform},
        {L"FixedPage", &FixedPageReader::ReadPageSize},
    };
    // Parse has already moved the reader onto the FixedPage tag; a plain while loop would step
    // past it and lose the page size.
    do {
        if (m_xml.AtStartTag()) {
            if (const auto handler = Lookup(kHandlers, m_xml.Name(), nullptr)) (this->*handler)();
        } else if (m_xml.AtEndTag() && m_xml.Name() == L"Canvas") {
            CloseCanvas();
        }
    } while (m_xml.Next());
}

void FixedPageReader::ReadPageSize() {
    const std::wstring width = m_xml.Attribute(L"Width");
    const std::wstring height = m_xml.Attribute(L"Height");
    // With either attribute empty, both sizes stay as they were; text without a leading number
    // counts as 0.
    if (width.empty() || height.empty()) return;
    m_page.width = LeadingNumber(width).value_or(0) * kPointsPerXpsUnit;
    m_page.height = LeadingNumber(height).value_or(0) * kPointsPerXpsUnit;
}

void FixedPageReader::OpenCanvas() {
    // An empty element has no end tag, so nothing would take its entry off the stack again.
    if (m_xml.IsEmptyElement()) return;
    auto uri = m_xml.FindAttribute(kNavigateUri);
    // Each entry starts from a copy of the enclosing transforms. hasUri tells CloseCanvas whether
    // to pop m_canvasUris as well, since that stack grows only for canvases with the attribute.
    m_canvases.push_back({Transforms(), uri.has_value()});
    if (uri) m_canvasUris.push_back(std::make_shared<const std::wstring>(std::move(*uri)));
    if (const auto matrix = m_xml.FindAttribute(L"RenderTransform")) m_canvases.back().transforms.Compose(*matrix);
}

void FixedPageReader::ReadCanvasTransform() {
    if (!m_canvases.empty()) m_canvases.back().transforms.Compose(ReadMatrixChild());
}

void FixedPageReader::CloseCanvas() {
    if (m_canvases.empty()) return;
    if (m_canvases.back().hasUri) m_canvasUris.pop_back();
    m_canvases.pop_back();
}

void FixedPageReader::ReadPath() {
    LinkAddress uri;
    if (auto own = m_xml.FindAttribute(kNavigateUri).value_or(L""); !own.empty()) {
        // The Path's own address wins over that of the innermost canvas that has one. An empty
        // address on that canvas hides those further out.
        uri = std::make_shared<const std::wstring>(std::move(own));
    } else if (!m_canvasUris.empty() && !m_canvasUris.back()->empty()) {
        uri = m_canvasUris.back();
    }
    std::wstring name = m_xml.FindAttribute(L"Name").value_or(L"");
    if (!uri && name.empty()) return;
    const std::wstring ownMatrix = m_xml.FindAttribute(L"RenderTransform").value_or(L"");

    // The figures become areas as they are read, which are dropped again when the Path turns out not to be one of
    // rectangles. The Data is read last, as the parser keeps it only until it moves on.
    const std::size_t firstArea = m_page.areas.size();
    std::optional<PagePoint> anchor;
    FigureRectangles figures{[&](const PageRect& area) { AddArea(uri, area); }};
    try {
        ReadPathData(m_xml.FindAttributeView(L"Data").value_or(L""), [&](const PathSegment& segment) {
            if (!anchor && segment.kind == PathSegment::Kind::kMoveTo) anchor = segment.point;
            // A Path with only a name needs just its first point, so no areas are built for it.
            if (uri) figures.Add(segment);
        });
    } catch (const PackageTooLarge&) {
        throw;
    } catch (const std::runtime_error&) {
        // Broken Data costs the Path its anchor as well as its areas, though an anchor may already
        // have been read.
        DropAreasFrom(firstArea);
        return;
    }
    TransformChain transforms = Transforms();
    // The anchor gets the transform of the canvases only; the Path's own matrix is composed
    // further down and acts on the areas alone.
    if (anchor && !name.empty()) AddAnchor(std::move(name), transforms.TransformPoint(*anchor));

    if (!uri || !figures.Finish()) {
        DropAreasFrom(firstArea);
        return;
    }
    // The attribute wins over the child element, which is read only now because doing so moves the
    // reader off the start tag and its Data. That is why the areas were stored untransformed.
    transforms.Compose(ownMatrix.empty() ? ReadPathTransform() : ownMatrix);
    for (auto area = m_page.areas.begin() + firstArea; area != m_page.areas.end(); ++area)
        *area = transforms.TransformRect(*area);
}

void FixedPageReader::AddArea(const LinkAddress& uri, const PageRect& area) {
    std::vector<PageLink>& runs = m_page.links;
    // This compares shared pointers, not texts. Paths that inherit one canvas address can share a
    // run, while equal addresses read separately cannot.
    const bool newRun = runs.empty() || runs.back().uri != uri;
    // The budget is charged before either list changes, so a throw leaves them in step. Three
    // areas with the addresses A, A, B cost three areas and two links, and give the counts 2 and
    // 1.
    if (!m_budget.Take(sizeof area + (newRun ? sizeof(PageLink) : 0))) throw PackageTooLarge{};
    if (newRun) runs.push_back({uri});
    m_page.areas.push_back(area);
    ++runs.back().count;
}

void FixedPageReader::DropAreasFrom(std::size_t first) {
    while (m_page.areas.size() > first) {
        m_page.areas.pop_back();
        // A run disappears with its last area: cutting the counts 2 and 1 down to one area leaves
        // a single run with the count 1.
        if (--m_page.links.back().count == 0) m_page.links.pop_back();
    }
}

void FixedPageReader::AddAnchor(std::wstring name, PagePoint point) {
    // The size is worked out before the name is moved away. When a name occurs twice, the first
    // point stays and the second costs nothing.
    const std::uint64_t bytes = kAnchorBytes + name.size() * sizeof(wchar_t);
    if (m_page.anchors.emplace(std::move(name), point).second && !m_budget.Take(bytes)) throw PackageTooLarge{};
}

// The Path.RenderTransform among the children of a Path, which this reads through.
std::wstring FixedPageReader::ReadPathTransform() {
    std::wstring matrix;
    for (const int depth = m_xml.Depth(); m_xml.NextWithin(depth);) {
        // Only direct children count, so a transform nested deeper in the Path is not mistaken for
        // its own.
        const bool atChild = m_xml.AtStartTag() && m_xml.Depth() == depth + 1;
        if (atChild && matrix.empty() && m_xml.Name() == L"Path.RenderTransform") matrix = ReadMatrixChild();
    }
    return matrix;
}

// Reads a whole RenderTransform element. Only a MatrixTransform as its first child gives a matrix.
std::wstring FixedPageReader::ReadMatrixChild() {
    std::optional<std::wstring> matrix;
    for (const int depth = m_xml.Depth(); m_xml.NextWithin(depth);) {
        if (matrix || !m_xml.AtStartTag()) continue;
        // Any other first child stores an empty text, which fills the optional and so keeps a
        // later MatrixTransform from being used.
        matrix = m_xml.Name() == L"MatrixTransform" ? m_xml.FirstAttribute(L"Matrix").value_or(L"") : L"";
    }
    return matrix.value_or(L"");
}

void FixedPageReader::ReadGlyphs() {
    auto uri = m_xml.Attribute(kNavigateUri);
    if (uri.empty()) return;
    const std::wstring text = m_xml.Attribute(L"UnicodeString");
    if (text.empty()) return;

    const auto area = ValueOr(std::optional<PageRect>{}, [&] {
        const double x = RequireNumber(m_xml.Attribute(L"OriginX"));
        const double baseline = RequireNumber(m_xml.Attribute(L"OriginY"));
        const double emSize = RequireNumber(m_xml.Attribute(L"FontRenderingEmSize"));
        const std::wstring fontUri = m_xml.Attribute(L"FontUri");
        // Throwing here abandons the area just as an unreadable number does, and the page goes on
        // without this link.
        if (fontUri.empty()) throw std::runtime_error{"FontUri empty"};
        const TextExtent extent = m_fonts.Measure(text, ResolveReference(m_partName, fontUri), emSize);
        const double descent = std::abs(extent.descent);
        // Y grows downwards: a baseline of 100, a height of 12 and a descent of 3 give a top of 91
        // and a bottom of 103. The absolute value accepts a descent of either sign.
        return std::optional{PageRect{x, baseline - extent.height + descent, x + extent.width, baseline + descent}};
    });
    if (area) AddArea(std::make_shared<const std::wstring>(std::move(uri)), Transforms().TransformRect(*area));
}

// Returns a copy, so ReadPath can compose its own matrix without changing the canvas for later
// elements.
TransformChain FixedPageReader::Transforms() const {
    return m_canvases.empty() ? TransformChain{} : m_canvases.back().transforms;
}

}  // namespace zav::ornivex::printer
