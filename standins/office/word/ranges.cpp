// The objects through which Word shows a document's content.
#include <set>

#include "office/server/host.h"
#include "office/word/content.h"
#include "support/text.h"

namespace standin::office::word {
namespace {

constexpr int kTrue = -1;
constexpr int kUndefined = 9999999;
constexpr int kHeadingLevels = 9;
constexpr wchar_t kCellEnd = L'\a';

extern const Kind kRange;

/// A stretch of the main text, or of a header or footer. Most objects here are one, with little or nothing more.
struct Range : State {
    const std::wstring& Story() const { return story ? *story : document->text; }
    /// An insertion point touches the character after it.
    Span Touched() const { return {span.start, std::max(span.end, span.start + 1)}; }

    std::shared_ptr<WordDocument> document;
    Span span;
    const std::wstring* story = nullptr;  ///< Null for the main text.
    std::size_t index = 0;                ///< Of the field, bookmark or section that it stands for.
    std::shared_ptr<Range> searched;      ///< Of a search's Font.
};

Object Make(const Kind& kind, WordDocument& document, Span span, std::size_t index = 0,
            const std::wstring* story = nullptr) {
    const auto range = std::make_shared<Range>();
    range->document = Share(document);
    range->span = span;
    range->index = index;
    range->story = story;
    return kind(*range);
}

Object NewRange(Range& range) { return Make(kRange, *range.document, range.span, 0, range.story); }

/// A collection whose items `list` makes from `owner`.
template <class Owner>
Handler Collection(const Kind& kind, Objects (*list)(Owner&)) {
    return
        [&kind, list](Owner& owner) { return MakeList(kind, [list, shared = Share(owner)] { return list(*shared); }); };
}

// Styles

struct Style : State {
    std::string name;
    bool inUse = false;
};

const Kind kStyle{"Style",
                  {
                      Getter("NameLocal", [](Style& style) { return style.name; }),
                      Getter("InUse", [](Style& style) { return style.inUse; }),
                  }};

/// The built-in styles come first, in the order of WdBuiltinStyle.
std::vector<std::string> StyleNames(const WordDocument& document) {
    std::vector<std::string> names{"Normal"};
    for (int level = 1; level <= kHeadingLevels; ++level)
        names.push_back(document.script.Text("heading-name", "Heading") + ' ' + std::to_string(level));
    for (const Heading& heading : document.headings) {
        if (!std::ranges::count(names, heading.style)) names.push_back(heading.style);
    }
    for (const Heading& run : document.styledRuns) {
        if (!std::ranges::count(names, run.style)) names.push_back(run.style);
    }
    return names;
}

Object StyleNamed(const WordDocument& document, const std::string& name) {
    const auto style = std::make_shared<Style>();
    style->name = name;
    style->inUse = name == "Normal" || std::ranges::count(document.headings, name, &Heading::style) ||
                   std::ranges::count(document.styledRuns, name, &Heading::style);
    return kStyle(*style);
}

Object StyleItem(WordDocument& document, const Value& index) {
    const std::vector<std::string> names = StyleNames(document);
    for (int i = 1; i <= std::ssize(names); ++i) {
        const bool isBuiltIn = i <= 1 + kHeadingLevels;
        if (index.Int() == i || (isBuiltIn && index.Int() == -i) || index.Text() == Wide(names[i - 1]))
            return StyleNamed(document, names[i - 1]);
    }
    throw host::Traits().noSuchItem;
}

const Kind kStyles{"Styles",
                   {
                       Getter("Count", [](WordDocument& in) { return static_cast<int>(StyleNames(in).size()); }),
                       Method("Item(any Index)", StyleItem),
                   }};

/// A range of more than one style has none: Word gives nothing.
Object StyleOf(Range& range) {
    const WordDocument& document = *range.document;
    const std::string style = document.StyleAt(range.span.start);
    for (int i = range.span.start + 1; i < range.span.end; ++i) {
        if (document.StyleAt(i) != style) return Object{};
    }
    return StyleNamed(document, style);
}

std::string ListString(Range& range) {
    const Heading* heading = range.document->HeadingAt(range.span.start);
    return heading ? heading->listNumber : "";
}

const Kind kListFormat{"ListFormat", {Getter("ListString", ListString)}};

// Fonts and searches

int HiddenState(Range& font) {
    if (font.searched) return kUndefined;
    int count = 0;
    for (int i = font.span.start; i < font.span.end; ++i) count += font.document->IsHidden(i);
    return count == 0 ? 0 : count == font.span.end - font.span.start ? kTrue : kUndefined;
}

/// The formatting that a search looks for besides its text, as "Font.Hidden". Word keeps it from one search to the
/// next, the user's included, until it is cleared; `find-format` gives what an earlier search left.
std::set<std::string>& SearchFormatting() {
    static std::optional<std::set<std::string>> formatting;
    if (!formatting) {
        formatting.emplace();
        for (const Script::Arguments& words : host::Directions().All("find-format")) formatting->insert(words.at(0));
    }
    return *formatting;
}

void PutHidden(Range& font, const Value& hidden) {
    if (!font.searched) throw Error{4605, "This command is not available."};
    if (hidden.Bool()) {
        SearchFormatting().insert("Font.Hidden");
    } else {
        SearchFormatting().erase("Font.Hidden");
    }
}

const Kind kFont{"Font", {Property("Hidden", 0).Initially(HiddenState).OnPut(PutHidden)}};

Object SearchFont(Range& range) {
    const auto font = std::make_shared<Range>();
    font->searched = Share(range);
    return kFont(*font);
}

/// Only hidden text can be searched for, and only when the search is told to look at formatting, and at no formatting
/// but that. The range becomes what was found.
bool Search(Range& range, const Arguments& arguments) {
    if (!arguments["FindText"].Text().empty() || !arguments["Format"].Bool() ||
        SearchFormatting() != std::set<std::string>{"Font.Hidden"})
        return false;
    const auto found =
        std::ranges::find_if(range.document->hidden, [&](const Span& span) { return span.Overlaps(range.span); });
    if (found == range.document->hidden.end()) return false;
    range.span = *found;
    return true;
}

const Kind kFind{"Find",
                 {
                     Getter("Font", SearchFont),
                     Method("ClearFormatting", [] { SearchFormatting().clear(); }),
                     Method("Execute(text FindText?, bool MatchCase?, bool MatchWholeWord?, bool MatchWildcards?, "
                            "bool MatchSoundsLike?, bool MatchAllWordForms?, bool Forward?, int Wrap?, bool Format?, "
                            "text ReplaceWith?, int Replace?, bool MatchKashida?@9, bool MatchDiacritics?@9, "
                            "bool MatchAlefHamza?@9, bool MatchControl?@9)",
                            Search),
                 }};

// Fields and hyperlinks

int TypeOf(const Field& field) {
    constexpr std::pair<std::string_view, int> kTypes[] = {{"REF", 3}, {"TOC", 13}, {"PAGEREF", 37}, {"HYPERLINK", 88}};
    constexpr int kEmptyField = -1;
    const std::size_t start = std::min(field.code.find_first_not_of(' '), field.code.size());
    const std::string keyword = field.code.substr(start, field.code.find(' ', start) - start);
    for (const auto& [name, type] : kTypes) {
        if (_stricmp(keyword.c_str(), name.data()) == 0) return type;
    }
    return kEmptyField;
}

Field& FieldOf(Range& range) { return range.document->fields[range.index]; }

struct FieldCode : Range {
    std::wstring code;
};

Object CodeOf(Range& field) {
    const auto range = std::make_shared<FieldCode>();
    range->document = field.document;
    range->span = {field.span.start, field.span.start};
    range->code = Wide(FieldOf(field).code);
    return kRange(*range);
}

bool UpdateField(Range& range) {
    constexpr int kTableOfContents = 13;
    if (TypeOf(FieldOf(range)) == kTableOfContents) range.document->UpdateTablesOfContents();
    return true;
}

const Kind kField{"Field",
                  {
                      Getter("Type", [](Range& field) { return TypeOf(FieldOf(field)); }),
                      Getter("Code", CodeOf),
                      Getter("Result", NewRange),
                      Method("Update", UpdateField),
                  }};
const Kind kFields{"Fields", {Count(), ItemMethod()}};
const Kind kHyperlink{"Hyperlink", {Getter("Range", NewRange)}};
const Kind kHyperlinks{"Hyperlinks", {Count(), ItemMethod()}};

template <class Predicate>
Objects FieldsWhere(const Kind& kind, WordDocument& document, Predicate isWanted) {
    Objects objects;
    for (std::size_t i = 0; i < document.fields.size(); ++i) {
        const Field& field = document.fields[i];
        if (!field.awaitsUpdate && isWanted(field)) objects.push_back(Make(kind, document, field.span, i));
    }
    return objects;
}

Objects AllFields(WordDocument& document) {
    return FieldsWhere(kField, document, [](const Field&) { return true; });
}

Objects FieldsIn(Range& range) {
    return FieldsWhere(kField, *range.document, [&](const Field& field) { return field.span.Overlaps(range.span); });
}

Objects Hyperlinks(WordDocument& document) {
    constexpr int kHyperlinkField = 88;
    return FieldsWhere(kHyperlink, document, [](const Field& field) { return TypeOf(field) == kHyperlinkField; });
}

// Bookmarks

std::string BookmarkName(Range& range) {
    return range.index < range.document->bookmarks.size() ? range.document->bookmarks[range.index].name : "\\Page";
}

const Kind kBookmark{"Bookmark", {Getter("Name", BookmarkName), Getter("Range", NewRange)}};
extern const Kind kBookmarks;

/// Sorted by name, as Word lists them.
Objects Bookmarks(WordDocument& document) {
    Objects objects;
    for (std::size_t i = 0; i < document.bookmarks.size(); ++i) {
        if (!document.bookmarks[i].name.starts_with('_') || kBookmarks(document).Get("ShowHidden").Bool())
            objects.push_back(Make(kBookmark, document, document.bookmarks[i].span, i));
    }
    std::ranges::sort(objects, [](const Object& a, const Object& b) {
        return _wcsicmp(a.Get("Name").Text().c_str(), b.Get("Name").Text().c_str()) < 0;
    });
    return objects;
}

bool IsPageBookmark(const Value& index) { return _wcsicmp(index.Text().c_str(), L"\\Page") == 0; }

Object BookmarkItem(WordDocument& document, const Value& index) {
    if (IsPageBookmark(index))
        return Make(kBookmark, document, document.Page(document.PageAt(document.selection)), SIZE_MAX);
    int position = 0;
    for (const Object& bookmark : Bookmarks(document)) {
        if (++position == index.Int() || bookmark.Get("Name").Text() == index.Text()) return bookmark;
    }
    throw host::Traits().noSuchItem;
}

const Kind kBookmarks{"Bookmarks",
                      {
                          Property("ShowHidden", false),
                          Getter("Count", [](WordDocument& in) { return static_cast<int>(Bookmarks(in).size()); }),
                          Method("Item(any Index)", BookmarkItem),
                      }};

/// The bookmarks of a range. The predefined ones, such as "\Page", belong to the selection and the document only.
Object RangeBookmarkItem(Range& range, const Value& index) {
    if (IsPageBookmark(index)) throw host::Traits().noSuchItem;
    return BookmarkItem(*range.document, index);
}

const Kind kRangeBookmarks{"Bookmarks",
                           {
                               Getter("Count", [](Range& range) { return kBookmarks(*range.document).Get("Count"); }),
                               Method("Item(any Index)", RangeBookmarkItem),
                           }};

// Shapes, tables and frames

const Kind kInlineShape{"InlineShape", {Getter("Range", NewRange)}};
const Kind kInlineShapes{"InlineShapes", {Count(), ItemMethod()}};
const Kind kTable{"Table", {Getter("Range", NewRange)}};
const Kind kTables{"Tables", {Count(), ItemMethod()}};
const Kind kFrame{"Frame", {Getter("Range", NewRange)}};
const Kind kFrames{"Frames", {Count(), ItemMethod()}};

template <const Kind& kind, std::vector<Span> WordDocument::*spans>
Objects Spanning(WordDocument& document) {
    Objects objects;
    for (const Span& span : document.*spans) objects.push_back(Make(kind, document, span));
    return objects;
}

// Sections

Section& SectionOf(Range& range) { return *range.document->sections[range.index]; }

const Kind kHeaderFooter{"HeaderFooter", {Getter("Range", NewRange)}};
const Kind kHeadersFooters{"HeadersFooters", {Count(), ItemMethod()}};

template <Section::Stories Section::*stories>
Objects HeadersFooters(Range& section) {
    Objects objects;
    for (const std::wstring& story : SectionOf(section).*stories)
        objects.push_back(Make(kHeaderFooter, *section.document, {0, static_cast<int>(story.size())}, 0, &story));
    return objects;
}

const Kind kSection{"Section",
                    {
                        Getter("Index", [](Range& section) { return SectionOf(section).index; }),
                        Getter("PageSetup", [](Range& section) { return kPageSetup(SectionOf(section)); }),
                        Getter("Headers", Collection(kHeadersFooters, HeadersFooters<&Section::headers>)),
                        Getter("Footers", Collection(kHeadersFooters, HeadersFooters<&Section::footers>)),
                    }};
const Kind kSections{"Sections", {Count(), ItemMethod()}};

Objects SectionsTouching(WordDocument& document, Span span) {
    Objects objects;
    for (std::size_t i = 0; i < document.sections.size(); ++i) {
        const Span own = document.SpanOf(*document.sections[i]);
        if (own.Overlaps(span)) objects.push_back(Make(kSection, document, own, i));
    }
    return objects;
}

Objects AllSections(WordDocument& document) { return SectionsTouching(document, {0, INT_MAX}); }

Objects SectionsIn(Range& range) { return SectionsTouching(*range.document, range.Touched()); }

// Ranges

/// Whole words, also those that begin or end outside the range. A deletion that is not shown is no text.
Objects Words(Range& range) {
    Objects objects;
    for (const Span& word : range.document->words) {
        if (word.Overlaps(range.span) && range.document->IsShown(word.start))
            objects.push_back(Make(kRange, *range.document, word));
    }
    return objects;
}

Objects Characters(Range& range) {
    Objects objects;
    for (int i = range.span.start; i < range.span.end; ++i)
        objects.push_back(Make(kRange, *range.document, {i, i + 1}, 0, range.story));
    return objects;
}

std::wstring TextOf(Range& range) {
    if (const auto* field = dynamic_cast<FieldCode*>(&range)) return field->code;
    std::wstring text;
    for (const wchar_t c : range.Story().substr(range.span.start, range.span.end - range.span.start)) {
        if (c == kCellEnd) text += L'\r';
        text += c;
    }
    return text;
}

int Information(Range& range, const Value& type) {
    enum { kActiveEndAdjustedPageNumber = 1, kActiveEndPageNumber = 3, kNumberOfPagesInDocument = 4 };
    const int last = range.Touched().end - 1;
    switch (type.Int()) {
        case kActiveEndAdjustedPageNumber: return range.document->DisplayedPageAt(last);
        case kActiveEndPageNumber: return range.document->PageAt(last);
        case kNumberOfPagesInDocument: return range.document->PageCount();
        default: throw host::Traits().outOfRange;
    }
}

Object FirstItem(List& list) { return list.At(1); }

const Kind kWords{"Words", {Count(), ItemMethod(), Getter("First", FirstItem)}};
const Kind kCharacters{"Characters", {Count(), ItemMethod(), Getter("First", FirstItem)}};

const Kind kRange{"Range",
                  {
                      Getter("Start", [](Range& range) { return range.span.start; }),
                      Getter("End", [](Range& range) { return range.span.end; }),
                      Getter("Text", TextOf),
                      Getter("Information(int Type)", Information),
                      Getter("Words", Collection(kWords, Words)),
                      Getter("Characters", Collection(kCharacters, Characters)),
                      Getter("Fields", Collection(kFields, FieldsIn)),
                      Getter("Sections", Collection(kSections, SectionsIn)),
                      Getter("Bookmarks", kRangeBookmarks),
                      Getter("Font", kFont),
                      Getter("Find", kFind),
                      Getter("ListFormat", kListFormat),
                      Getter("Style", StyleOf),
                      Method("Select", [](Range& range) { range.document->selection = range.span.start; }),
                  }};

Object GoTo(WordDocument& document, const Arguments& arguments) {
    constexpr int kGoToPage = 1, kGoToAbsolute = 1;
    if (arguments["What"].Int() != kGoToPage || arguments["Which"].Int() != kGoToAbsolute)
        throw host::Traits().outOfRange;
    const int start = document.Page(std::clamp(arguments["Count"].Int(1), 1, document.PageCount())).start;
    return Make(kRange, document, {start, start});
}

}  // namespace

const Kind kSelection{"Selection", {Getter("Bookmarks", [](WordDocument& document) { return kBookmarks(document); })}};

std::vector<Member> ContentMembers() {
    return {
        Getter("Content", [](WordDocument& document) { return Make(kRange, document, document.Whole()); }),
        Method("GoTo(int What?, int Which?, int Count?, text Name?)", GoTo),
        Getter("Styles", kStyles),
        Getter("Bookmarks", kBookmarks),
        Getter("Fields", Collection(kFields, AllFields)),
        Getter("Hyperlinks", Collection(kHyperlinks, Hyperlinks)),
        Getter("Sections", Collection(kSections, AllSections)),
        Getter("InlineShapes", Collection(kInlineShapes, Spanning<kInlineShape, &WordDocument::inlineShapes>)),
        Getter("Tables", Collection(kTables, Spanning<kTable, &WordDocument::tables>)),
        Getter("Frames", Collection(kFrames, Spanning<kFrame, &WordDocument::frames>)),
    };
}

}  // namespace standin::office::word
