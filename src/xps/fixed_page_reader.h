#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "xps/path_geometry.h"
#include "xps/transform_chain.h"

namespace zav::ornivex::printer {

class FontCache;
class ReadingWatch;
class UnpackBudget;
class XmlLiteModule;
class XmlPartReader;

/// The address of a link, shared by all the areas that one attribute gives, so that what a page costs grows with the
/// page and not with its figures times its addresses.
using LinkAddress = std::shared_ptr<const std::wstring>;

/// A page's link: an address and its clickable areas, which follow each other in FixedPage::areas. Areas of one address
/// that come one after another share one link.
struct PageLink {
    LinkAddress uri;
    std::size_t count = 0;
};

/// What a page holds besides its looks. All is in points from the top left corner.
struct FixedPage {
    double width = 0;
    double height = 0;
    std::vector<PageLink> links;
    /// Without rotation the area of a Path is left, bottom, right, top and that of a Glyphs element left, top, right,
    /// bottom. A deque, which never holds its areas twice to grow.
    std::deque<PageRect> areas;
    std::map<std::wstring, PagePoint> anchors;  ///< By the names of their elements.
};

class FixedPageReader {
public:
    /// Reads the page part `partName` of the package unpacked into `folder`. Gives what it has gathered when the part
    /// turns out to be missing, damaged or no page. A Path or Glyphs element that cannot be understood is left out.
    /// Each area and named place takes what it holds in memory from `budget`, so that however many figures a page
    /// has, it costs a few bytes for each of its own. Throws ReadingAbandoned as `watch` does, and PackageTooLarge
    /// when the budget is spent.
    static FixedPage Parse(const XmlLiteModule& xmlLite, const std::wstring& folder, const std::wstring& partName,
                           FontCache& fonts, const ReadingWatch& watch, UnpackBudget& budget);

private:
    /// What an open Canvas hands down to the elements in it.
    struct Canvas {
        TransformChain transforms;
        bool hasUri = false;
    };

    FixedPageReader(XmlPartReader& xml, const std::wstring& partName, FontCache& fonts, UnpackBudget& budget,
                    FixedPage& page)
        : m_xml{xml}, m_partName{partName}, m_fonts{fonts}, m_budget{budget}, m_page{page} {}

    void ReadNodes();
    void ReadPageSize();
    void OpenCanvas();
    void ReadCanvasTransform();
    void CloseCanvas();
    void ReadPath();
    std::wstring ReadPathTransform();
    std::wstring ReadMatrixChild();
    void ReadGlyphs();

    TransformChain Transforms() const;
    void AddArea(const LinkAddress& uri, const PageRect& area);
    void DropAreasFrom(std::size_t first);
    void AddAnchor(std::wstring name, PagePoint point);

    XmlPartReader& m_xml;
    const std::wstring& m_partName;
    FontCache& m_fonts;
    UnpackBudget& m_budget;
    FixedPage& m_page;
    std::vector<Canvas> m_canvases;
    std::vector<LinkAddress> m_canvasUris;
};

}  // namespace zav::ornivex::printer
