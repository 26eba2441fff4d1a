#include <numeric>

#include "fuzzing.h"
#include "system/unpack_budget.h"
#include "xml_parts.h"
#include "xps/content_types.h"
#include "xps/fixed_page_reader.h"
#include "xps/font_cache.h"
#include "xps/part_names.h"

namespace zav::ornivex::printer::test {
namespace {

constexpr wchar_t kFolder[] = L"C:\\job\\";
constexpr wchar_t kPage[] = L"/Documents/1/Pages/1.fpage";

/// The page, or none when its reading was given up or its figures passed the budget of a package of that size.
std::optional<FixedPage> ReadPage(const XmlLiteModule& parts, std::size_t packageSize, const ReadingWatch& watch) {
    const ContentTypes types;
    FontCache fonts{kFolder, types};
    UnpackBudget budget{packageSize};
    try {
        return FixedPageReader::Parse(parts, kFolder, kPage, fonts, watch, budget);
    } catch (const PackageTooLarge&) {
        return std::nullopt;
    }
}

}  // namespace

// The input is a page. Its areas come in runs of one address each, the watch is looked at once for every node and
// ends the reading when it gives up, and a page costs no more than its package's budget.
void Fuzz(Bytes input) {
    XmlLiteModule parts;
    parts.files[PartFilePath(kFolder, kPage)].assign(input.begin(), input.end());

    std::size_t looks = 0;
    const auto page = ReadPage(parts, input.size(), ReadingWatch{[&] { return ++looks, true; }});
    Check(looks == parts.nodes);
    if (page) {
        for (const PageLink& run : page->links) Check(run.uri && run.count > 0);
        const std::size_t counted =
            std::accumulate(page->links.begin(), page->links.end(), std::size_t{0},
                            [](std::size_t sum, const PageLink& run) { return sum + run.count; });
        Check(counted == page->areas.size());
        Check(page->areas.size() * sizeof(PageRect) <=
              std::max(UnpackBudget::kAlwaysAllowed, input.size() * UnpackBudget::kRatio));
    }
    if (looks == 0) return;

    const std::size_t lastLook = (looks + 1) / 2;
    looks = 0;
    bool abandoned = false;
    try {
        ReadPage(parts, input.size(), ReadingWatch{[&] { return ++looks < lastLook; }});
    } catch (const ReadingAbandoned&) {
        abandoned = true;
    }
    Check(abandoned && looks == lastLook);
}

}  // namespace zav::ornivex::printer::test
