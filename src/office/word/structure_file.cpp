/*
 * Writes the text records of a Word document through one StructureRecords object, so the order of
 * the calls in WriteWordStructureFile is the order of the lines. The view is set first, because
 * positions and pages are read from the layout that it gives. Links come before the other records:
 * updating the tables of contents can move text, and positions read earlier would then be wrong.
 */
#include "office/word/structure_file.h"

#include <zavprnlib/word_print_job.h>

#include "core/errors.h"
#include "office/word/field_code.h"
#include "office/word/header_footer_records.h"
#include "office/word/page_walk.h"

namespace zav::ornivex::printer {
namespace {

constexpr int wdPrintPreview = 4;
constexpr int wdFieldTOC = 13;
constexpr int wdPropertyHyperlinkBase = 29;

// Takes what is not printed out of the view, as far as this Word allows.
void ApplyWordViewFlags(const AutomationObject& application) {
    const auto view = [&] { return application.Get(L"ActiveWindow").Get(L"View"); };
    Attempt([&] { view().Put(L"ShowHiddenText", false); });
    // The first failure skips the rest of this attempt, so the property put last costs the others
    // nothing if this Word lacks it. ShowHiddenText has an attempt of its own and fails alone.
    Attempt([&] {
        view().Put(L"ShowFieldCodes", false);
        view().Put(L"ShowAll", false);
        view().Put(L"DisplayPageBoundaries", true);
    });
}

void UpdateTablesOfContents(const AutomationObject& document) {
    // An update replaces the fields within the table, so the collection is taken afresh after each.
    AutomationObject fields = document.Get(L"Fields");
    for (long i = 1, count = fields.Count(); i <= count; ++i) {
        const AutomationObject field = fields.Item(i);
        if (field.Get(L"Type").AsLong() != wdFieldTOC) continue;
        field.Call(L"Update");
        fields = document.Get(L"Fields");
        // The count has to follow the new collection. If the table is field 1 of 5 and its update
        // adds two fields, the loop must run to 7; with the old count it would miss the last two.
        count = fields.Count();
    }
}

std::wstring GetHyperlinkBase(const AutomationObject& document) {
    const AutomationObject properties = document.Get(L"BuiltInDocumentProperties");
    // A lookup that fails and a value that is no string both end as an empty base, which leaves
    // relative addresses as they are.
    const Variant base = ValueOr({}, [&] { return properties.Item(wdPropertyHyperlinkBase).Get(L"Value"); });
    return base.Type() == VT_BSTR ? base.AsText() : L"";
}

void WriteHyperlinkRecords(const AutomationObject& document, StructureRecords& records) {
    // Without hyperlinks the tables of contents are not updated either.
    if (document.Get(L"Hyperlinks").Count() == 0) return;
    UpdateTablesOfContents(document);
    const std::wstring base = GetHyperlinkBase(document);

    // Word does not say which hyperlink a field is, so the two are paired by their order.
    const AutomationObject hyperlinks = document.Get(L"Hyperlinks");
    long paired = 0;
    for (const AutomationObject& field : document.Get(L"Fields").Items()) {
        const auto target = ParseHyperlinkFieldCode(field.Get(L"Code").Get(L"Text").AsText());
        if (!target) continue;
        // Item counts from 1, and only a field with a target moves the count on: a page number
        // field between two links does not shift the pairing.
        const auto [start, end] = SpanOf(hyperlinks.Item(++paired).Get(L"Range"));
        if (target->isLocation) {
            records.Write("InternalLink", target->text, start, end);
        } else {
            records.Write("Hyperlink", IsRelativeAddress(target->text) ? base + target->text : target->text, start,
                          end);
        }
    }
}

void WriteBookmarkRecords(const AutomationObject& document, StructureRecords& records) {
    const AutomationObject bookmarks = document.Get(L"Bookmarks");
    // The entries of a table of contents lead to hidden bookmarks, which the collection leaves out
    // until this is set.
    bookmarks.Put(L"ShowHidden", true);
    for (const AutomationObject& bookmark : bookmarks.Items()) {
        const std::wstring name = bookmark.Get(L"Name").AsText();
        records.Write("Bookmark", name, bookmark.Get(L"Range").Get(L"Start").AsLong());
    }
}

long GetWordPageCount(const AutomationObject& document) {
    return InformationOf(document.Get(L"Content"), RangeInformation::kPageCount);
}

void WriteSpanRecords(const AutomationObject& collection, std::string_view kind, StructureRecords& records) {
    for (const AutomationObject& item : collection.Items()) {
        const auto [start, end] = SpanOf(item.Get(L"Range"));
        records.Write(kind, start, end);
    }
}

}  // namespace

StructureFileStatus WriteWordStructureFile(const AutomationObject& document, const std::wstring& path,
                                           std::uint32_t linkFlags, std::wstring_view bookmarkDepth) {
    const bool withHyperlinks = linkFlags & _t_WordOption::ConvertHyperlinks;
    const bool withBookmarks = linkFlags & _t_WordOption::ConvertBookmarks;
    // Nothing asked for counts as done, even with a null document, and no file is begun.
    if (!withHyperlinks && !withBookmarks) return StructureFileStatus::kDone;
    if (!document) return StructureFileStatus::kNoDocument;
    StructureRecords records{path};
    if (!records.IsGood()) return StructureFileStatus::kCannotWrite;

    ApplyWordViewFlags(document.Get(L"Application"));
    document.Get(L"ActiveWindow").Get(L"View").Put(L"Type", wdPrintPreview);
    if (withHyperlinks) {
        WriteHyperlinkRecords(document, records);
        WriteBookmarkRecords(document, records);
        WriteSpanRecords(document.Get(L"InlineShapes"), "InlineShape", records);
    }
    // Counted after the view and the tables of contents have changed, as both can alter the number
    // of pages.
    const long pages = GetWordPageCount(document);
    WritePageRecords(document, records, pages,
                     withBookmarks ? BuildHeadingStyleMap(document, bookmarkDepth) : HeadingStyleMap{});
    WriteSpanRecords(document.Get(L"Tables"), "Table", records);
    WriteSpanRecords(document.Get(L"Frames"), "Frame", records);
    WriteHeaderFooterRecords(document, records, pages);

    // Write returns nothing, so a failure to write is reported here, through the empty result of
    // Finish.
    return records.Finish().empty() ? StructureFileStatus::kCannotWrite : StructureFileStatus::kDone;
}

}  // namespace zav::ornivex::printer
