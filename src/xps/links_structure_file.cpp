#include "xps/links_structure_file.h"

#include <map>
#include <vector>

#include "core/errors.h"
#include "core/numbers.h"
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
#include "xps/part_names.h"
#include "xps/record_file.h"
#include "xps/zip_archive.h"

namespace zav::ornivex::printer {
namespace {

struct NamedLocation {
    std::int32_t pageIndex;
    PagePoint point;
};

struct Document {
    std::vector<FixedPage> pages;
    std::map<std::wstring, NamedLocation> locations;

    /// The element whose name follows the "#" at `hash` in `uri`; null when there is none.
    const NamedLocation* Find(const std::wstring& uri, std::size_t hash) const {
        if (hash == uri.npos) return nullptr;
        const auto found = locations.find(uri.substr(hash + 1));
        return found != locations.end() ? &found->second : nullptr;
    }
};

void WriteFont(RecordFile& file, const std::wstring& path, bool obfuscated) {
    auto bytes = ReadFileBytes(path);
    if (!bytes || bytes->empty()) return;
    if (obfuscated) DeobfuscateFont(path, *bytes);
    const TT::FontFile font{*bytes};
    if (const std::string name = GetPrintableFontName(font); !name.empty())
        file.Write("TTF", name, GetFontFingerprint(font));
}

void UnpackAndWriteFonts(RecordFile& file, const std::wstring& packagePath, const std::wstring& folder) {
    ZipArchive package{packagePath};
    for (std::size_t index = 0; index < package.EntryCount(); ++index) {
        ZipEntryInfo entry;
        if (package.GetZipEntryInfo(index, entry) != ZipResult::kOk) continue;
        if (package.ExtractZipEntry(entry, folder) != ZipResult::kOk) continue;
        const bool obfuscated = entry.name.ends_with(L".odttf");
        if (obfuscated || entry.name.ends_with(L".ttf")) WriteFont(file, PartFilePath(folder, entry.name), obfuscated);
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

Document ReadPages(const XmlLiteModule& xmlLite, const std::vector<std::wstring>& paths, FontCache& fonts) {
    Document document;
    for (const std::wstring& path : paths) {
        FixedPage& page = document.pages.emplace_back(FixedPageReader::Parse(xmlLite, path, fonts));
        // A target's page is told by the number that names its part, and not by its place in the document.
        const std::int32_t pageIndex = LeadingInteger(FileNameOf(path)) - 1;
        for (const auto& [name, point] : std::exchange(page.anchors, {}))
            document.locations.emplace(name, NamedLocation{pageIndex, point});
    }
    return document;
}

void WritePageSizes(RecordFile& file, const Document& document) {
    for (std::int32_t index = 0; const FixedPage& page : document.pages)
        file.Write("PageSize", index++, page.width, page.height);
}

void WriteOutline(RecordFile& file, const Document& document, const DocumentOutline& outline) {
    for (const auto& [level, description, target] : outline.entries) {
        if (const NamedLocation* location = document.Find(target, target.rfind(L'#'))) {
            file.Write("OutlineNode", level, description, location->pageIndex, location->point);
        } else {
            file.Write("OutlineNodeUnlinked", level, description);
        }
    }
}

void WriteLinks(RecordFile& file, const Document& document) {
    for (std::int32_t index = 0; const FixedPage& page : document.pages) {
        for (const auto& [uri, area] : page.links) {
            if (Contains(uri, L"://")) {
                file.Write("Hyperlink", index, area, uri);
            } else if (const NamedLocation* location = document.Find(uri, uri.find(L'#'))) {
                file.Write("InternalLink", index, area, location->pageIndex, location->point);
            }
        }
        ++index;
    }
}

}  // namespace

std::wstring CreateLinksStructureFile(const XmlLiteModule& xmlLite, const std::wstring& packagePath,
                                      const std::wstring& uid, bool withLinks) {
    RecordFile file{PathInFolder(GetWorkingFolder(), uid + L".links")};
    if (!file.IsGood()) return {};
    file.Write("#LinksStructureFile v1.0");

    const TempFolderGuard extraction{uid};
    const std::wstring& folder = extraction.Path();
    UnpackAndWriteFonts(file, packagePath, folder);

    ContentTypes contentTypes;
    Attempt([&] { contentTypes.Read(xmlLite, PartFilePath(folder, L"[Content_Types].xml")); });
    Attempt([&] { WriteProperties(file, CoreProperties::Read(xmlLite, PartFilePath(folder, L"docProps/core.xml"))); });

    DocumentSequence sequence{xmlLite, folder};
    if (!sequence.ReadSequence() || !sequence.ReadFixedDocument()) return {};
    if (sequence.GetPagePaths().empty()) return file.Finish();

    FontCache fonts{folder, contentTypes};
    const Document document = ReadPages(xmlLite, sequence.GetPagePaths(), fonts);
    WritePageSizes(file, document);
    if (sequence.ReadStructureRelationship())
        Attempt([&] { WriteOutline(file, document, DocumentOutline::Read(xmlLite, sequence.GetStructurePath())); });
    if (withLinks) WriteLinks(file, document);
    return file.Finish();
}

}  // namespace zav::ornivex::printer
