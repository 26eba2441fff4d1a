/*
 * Turns an XPS package into a record file of its fonts, properties, page sizes, outline and links.
 * The package is unpacked into a temporary folder, and every later step reads its parts from
 * there. All pages are read before the first page record is written, because an outline entry or a
 * link may lead to a name on a later page. One budget is shared by the unpacking, the page reader
 * and the record file, and the watch is checked between steps and inside the long loops.
 */
#include "xps/links_structure_file.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <vector>

#include "core/errors.h"
#include "core/text.h"
#include "system/files.h"
#include "system/folders.h"
#include "system/temp_files.h"
#include "xps/content_types.h"
#include "xps/core_properties.h"
#include "xps/document_outline.h"
#include "xps/document_sequence.h"
#include "xps/fixed_page_reader.h"
#include "xps/font_cache.h"
#include "xps/font_obfuscation.h"
#include "xps/font_record.h"
#include "xps/interleaved_parts.h"
#include "xps/part_failures.h"
#include "xps/part_names.h"
#include "xps/record_file.h"
#include "xps/unpack_plan.h"
#include "xps/zip_archive.h"

namespace zav::ornivex::printer {
namespace {

// A page index counts from 0 in the order of the document's pages, not of its page parts.
struct NamedLocation {
    std::int32_t pageIndex;
    PagePoint point;
};

struct Document {
    std::vector<FixedPage> parts;  ///< In the order of DocumentSequence::GetPageParts().
    std::map<std::wstring, NamedLocation> locations;

    /// The element whose name follows the "#" at `hash` in `uri`; null when there is none.
    const NamedLocation* Find(const std::wstring& uri, std::size_t hash) const {
        // Without this check npos + 1 would wrap to 0 and the whole address would be looked up as
        // a name.
        if (hash == uri.npos) return nullptr;
        // Only the name counts, not the path before it: "../Pages/2.fpage#Intro" looks up "Intro",
        // since the names of all pages share one map.
        const auto found = locations.find(uri.substr(hash + 1));
        return found != locations.end() ? &found->second : nullptr;
    }
};

void WriteFont(RecordFile& file, const std::wstring& path, bool obfuscated) {
    auto bytes = ReadFontPart(path);
    if (!bytes || bytes->empty()) return;
    if (obfuscated) DeobfuscateFont(path, *bytes);
    // The font only views `bytes`, which therefore must outlive it.
    const TT::FontFile font{*bytes};
    if (const std::string name = GetPrintableFontName(font); !name.empty())
        file.Write("TTF", name, GetFontFingerprint(font));
}

bool IsFontPart(const std::wstring& name) { return name.ends_with(L".odttf") || name.ends_with(L".ttf"); }

/// A part that was unpacked, and where in the package it begins.
struct UnpackedPart {
    std::size_t firstEntry;
    std::wstring name;
};

/// Unpacks every part of the package into `folder`, those stored as pieces joined. Gives the font parts in the order
/// of their first entries.
std::vector<UnpackedPart> Unpack(const std::wstring& packagePath, const std::wstring& folder, UnpackBudget& budget,
                                 const ReadingWatch& watch) {
    ZipArchive package{packagePath};
    const auto claimOf = [&](std::size_t index, ZipEntryClaim& claim) {
        return package.GetZipEntryClaim(index, claim) == ZipResult::kOk;
    };
    // The plan is made from the claims of all entries before anything is extracted. `pieces` marks
    // the entries that the first loop leaves to the second, which handles them through `joined`.
    const auto [pieces, joined] = PlanUnpacking(package.EntryCount(), claimOf, budget, watch);
    std::vector<UnpackedPart> fonts;
    for (std::size_t index = 0; index < package.EntryCount(); ++index) {
        watch.Check();
        ZipEntryInfo entry;
        // An ordinary entry that cannot be read is skipped, whereas an unreadable piece below ends
        // the whole run, as its part could not be completed.
        if (pieces[index] || package.GetZipEntryInfo(index, entry) != ZipResult::kOk) continue;
        if (package.ExtractZipEntry(entry, folder, budget) == ZipResult::kOk && IsFontPart(entry.name))
            fonts.push_back({index, std::move(entry.name)});
    }
    for (const auto& [name, entries] : joined) {
        watch.Check();
        // All headers are collected before the extraction begins, so an unreadable one is found
        // before any of this part is written.
        std::vector<ZipEntryInfo> inOrder(entries.size());
        // The directory listed each piece; one whose own header cannot be read is as good as missing.
        for (std::size_t piece = 0; piece < entries.size(); ++piece) {
            if (package.GetZipEntryInfo(entries[piece], inOrder[piece]) != ZipResult::kOk)
                throw std::runtime_error{"Piece of a part missing"};
        }
        if (package.ExtractJoined(inOrder, folder, name, budget) == ZipResult::kOk && IsFontPart(name))
            fonts.push_back({entries.front(), name});
    }
    // Joined fonts were appended after all the ordinary ones. Sorting brings a font whose first
    // piece is entry 2 back before an ordinary font at entry 5.
    std::ranges::sort(fonts, {}, &UnpackedPart::firstEntry);
    return fonts;
}

void UnpackAndWriteFonts(RecordFile& file, const std::wstring& packagePath, const std::wstring& folder,
                         UnpackBudget& budget, const ReadingWatch& watch) {
    for (const auto& [entry, name] : Unpack(packagePath, folder, budget, watch)) {
        watch.Check();
        // The ending of the name decides here, because the content types are read only after this
        // step.
        WriteFont(file, PartFilePath(folder, name), name.ends_with(L".odttf"));
    }
}

void WriteStringProperty(RecordFile& file, std::string_view key, const std::wstring& value) {
    if (!value.empty()) file.Write(key, value);
}

void WriteProperties(RecordFile& file, const CoreProperties& properties) {
    WriteStringProperty(file, "Author", properties.creator);
    WriteStringProperty(file, "Title", properties.title);
    WriteStringProperty(file, "Subject", properties.subject);
    WriteStringProperty(file, "Keywords", properties.keywords);
}

/// Each page part is read once, however often the document names it; a name's page is the first that holds it.
Document ReadPages(const XmlLiteModule& xmlLite, const std::wstring& folder, const DocumentSequence& sequence,
                   FontCache& fonts, const ReadingWatch& watch, UnpackBudget& budget) {
    Document document;
    // -1 marks a part that no page has named yet. If the pages name the parts 0, 1, 0, the first
    // pages become 0 and 1, and the third page changes nothing.
    std::vector<std::int32_t> firstPage(sequence.GetPageParts().size(), -1);
    for (std::int32_t index = 0; const std::uint32_t part : sequence.GetPages()) {
        if (firstPage[part] < 0) firstPage[part] = index;
        ++index;
    }
    for (std::size_t part = 0; part < sequence.GetPageParts().size(); ++part) {
        watch.Check();
        // The reference holds only within this turn of the loop, as the next emplace_back may move
        // the pages.
        FixedPage& page = document.parts.emplace_back(
            FixedPageReader::Parse(xmlLite, folder, sequence.GetPageParts()[part], fonts, watch, budget));
        // The anchors are taken out of the page, so their memory is released after the loop; from
        // then on names are found only through `locations`.
        for (const auto& [name, point] : std::exchange(page.anchors, {}))
            document.locations.emplace(name, NamedLocation{firstPage[part], point});
    }
    return document;
}

void WritePageSizes(RecordFile& file, const Document& document, const DocumentSequence& sequence,
                    const ReadingWatch& watch) {
    // A part that is named twice gives two records with the same size, each under its own page
    // index.
    for (std::int32_t index = 0; const std::uint32_t part : sequence.GetPages()) {
        watch.Check();
        file.Write("PageSize", index++, document.parts[part].width, document.parts[part].height);
    }
}

void WriteOutline(RecordFile& file, const Document& document, const DocumentOutline& outline) {
    for (const auto& [level, description, target] : outline.entries) {
        // An entry whose target is not found still keeps its level and description, in a record
        // without a location.
        if (const NamedLocation* location = document.Find(target, target.rfind(L'#'))) {
            file.Write("OutlineNode", level, description, location->pageIndex, location->point);
        } else {
            file.Write("OutlineNodeUnlinked", level, description);
        }
    }
}

/// Where a link leads: out of the document, to a named element, or nowhere that the file can tell.
struct LinkTarget {
    bool external = false;
    const NamedLocation* location = nullptr;
};

LinkTarget TargetOf(const Document& document, const std::wstring& uri) {
    // This test comes first, so an address with "://" counts as external even when it also
    // contains a "#", and its fragment is not looked up.
    if (Contains(uri, L"://")) return {.external = true};
    return {.location = document.Find(uri, uri.find(L'#'))};
}

void WriteLinks(RecordFile& file, const Document& document, const DocumentSequence& sequence,
                const ReadingWatch& watch) {
    // The areas of one address come one after another, and it is looked at once: however long it is, the time grows
    // with the package.
    LinkAddress looked;
    LinkTarget target;
    for (std::int32_t index = 0; const std::uint32_t part : sequence.GetPages()) {
        // The areas carry no mark of their link, so one iterator has to run on through all links
        // of the page: counts of 2 and 3 take the areas 0 to 1 and then 2 to 4.
        auto area = document.parts[part].areas.begin();
        for (const auto& [address, count] : document.parts[part].links) {
            // This compares pointers and not texts, which is quick and enough for areas that share
            // one address. `looked` also keeps the address alive while it is compared.
            if (address != looked) target = TargetOf(document, *(looked = address));
            // The iterator moves on even when the target is neither external nor found. Skipping
            // the areas of such a link would give them to the next one.
            for (const auto end = area + count; area != end; ++area) {
                watch.Check();
                if (target.external) {
                    file.Write("Hyperlink", index, *area, *address);
                } else if (target.location) {
                    file.Write("InternalLink", index, *area, target.location->pageIndex, target.location->point);
                }
            }
        }
        ++index;
    }
}

}  // namespace

// An empty result means failure: the record file could not be opened, or the sequence or the fixed
// document could not be read. Otherwise the result comes from Finish, which only the successful
// ways out call.
std::wstring CreateLinksStructureFile(const XmlLiteModule& xmlLite, const std::wstring& packagePath,
                                      const std::wstring& uid, bool withLinks, const ReadingWatch& watch) {
    UnpackBudget budget{FileSize(packagePath)};
    RecordFile file{PathInFolder(GetWorkingFolder(), uid + L".links"), budget};
    if (!file.IsGood()) return {};
    file.Write("#LinksStructureFile v1.0");

    // The guard must stay in scope to the end, since `folder` refers to its path and the page
    // parts and fonts are read from there long after the unpacking.
    const TempFolderGuard extraction{uid};
    const std::wstring& folder = extraction.Path();
    UnpackAndWriteFonts(file, packagePath, folder, budget, watch);

    ContentTypes contentTypes;
    // The value returned is of no use; what counts is that `contentTypes` gets filled. Without the
    // type of a font part, FontCache refuses to measure with it.
    ValueIfReadable(false, [&] {
        contentTypes.Read(xmlLite, PartFilePath(folder, L"[Content_Types].xml"), watch);
        return true;
    });
    // A part that cannot be read gives no records; one that is read counts against the budget like everything else.
    WriteProperties(file, ValueIfReadable(CoreProperties{}, [&] {
                        return CoreProperties::Read(xmlLite, PartFilePath(folder, L"docProps/core.xml"), watch);
                    }));

    DocumentSequence sequence{xmlLite, folder, watch};
    if (!sequence.ReadSequence() || !sequence.ReadFixedDocument()) return {};
    // A document without pages still gives a complete file, with its font and property records.
    if (sequence.GetPages().empty()) return file.Finish();

    FontCache fonts{folder, contentTypes};
    // This has to precede the three writers below, which all take their sizes, locations or links
    // from `document`.
    const Document document = ReadPages(xmlLite, folder, sequence, fonts, watch, budget);
    WritePageSizes(file, document, sequence, watch);
    if (sequence.ReadStructureRelationship())
        WriteOutline(file, document, ValueIfReadable(DocumentOutline{}, [&] {
                         return DocumentOutline::Read(xmlLite, sequence.GetStructurePath(), watch);
                     }));
    if (withLinks) WriteLinks(file, document, sequence, watch);
    // WriteOutline does not check the watch itself, so without links this is the first check after
    // it and the last chance to abandon before the file is finished.
    watch.Check();
    return file.Finish();
}

}  // namespace zav::ornivex::printer
