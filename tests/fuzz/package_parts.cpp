#include <tuple>

#include "fuzzing.h"
#include "xml_parts.h"
#include "xps/content_types.h"
#include "xps/core_properties.h"
#include "xps/document_outline.h"
#include "xps/relationships.h"

namespace zav::ornivex::printer::test {
namespace {

constexpr wchar_t kPart[] = L"C:\\job\\part.xml";

/// Reads the part with `walk` twice: once to count the looks at the watch, which must be one for every node read, and
/// once with a watch that gives up halfway, which must end the walk.
template <class Walk>
void WalkUnderWatch(const XmlLiteModule& parts, Walk&& walk) {
    std::size_t looks = 0;
    parts.nodes = 0;
    MayReject([&] { walk(ReadingWatch{[&] { return ++looks, true; }}); });
    Check(looks == parts.nodes);
    if (looks == 0) return;

    const std::size_t lastLook = (looks + 1) / 2;
    looks = 0;
    bool abandoned = false;
    try {
        MayReject([&] { walk(ReadingWatch{[&] { return ++looks < lastLook; }}); });
    } catch (const ReadingAbandoned&) {
        abandoned = true;
    }
    Check(abandoned && looks == lastLook);
}

}  // namespace

// The input is each of the package's parts in turn.
void Fuzz(Bytes input) {
    XmlLiteModule parts;
    parts.files[kPart].assign(input.begin(), input.end());

    WalkUnderWatch(parts, [&](const ReadingWatch& watch) {
        ContentTypes types;
        types.Read(parts, kPart, watch);
        std::ignore = types.GetContentType(L"/Documents/1/Pages/1.fpage");
        std::ignore = types.GetContentType(L"/a.b/c");
    });
    WalkUnderWatch(parts, [&](const ReadingWatch& watch) { CoreProperties::Read(parts, kPart, watch); });
    WalkUnderWatch(parts, [&](const ReadingWatch& watch) {
        for (const OutlineEntry& entry : DocumentOutline::Read(parts, kPart, watch).entries)
            Check(!entry.description.empty() && !entry.target.empty());
    });
    WalkUnderWatch(parts, [&](const ReadingWatch& watch) {
        std::ignore = Relationships::Read(parts, kPart, watch).GetTarget(L"t");
    });
}

}  // namespace zav::ornivex::printer::test
