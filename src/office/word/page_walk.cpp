// Every call here is a round trip to Word, made for each word of the document: ask for nothing twice, and for nothing
// that cannot change the records.
#include "office/word/page_walk.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/text.h"
#include "office/word/field_code.h"

namespace zav::ornivex::printer {
namespace {

constexpr int wdStyleHeading1 = -2;  // The further headings count down from it.
constexpr int wdFindStop = 0;
constexpr int kHeadingLevels = 9;
constexpr wchar_t kPageBreak = L'\f';
constexpr wchar_t kParagraphMark = L'\r';

struct Character {
    long position;
    wchar_t code;
};

// Whether the units of a word's text are its `count` characters. Equal numbers do not prove it: a cell's end and a
// surrogate pair are one character of two units, and could make up for hidden text or a field's mark, which have none.
bool SpellsOut(std::wstring_view text, long count) {
    const auto isOrdinary = [](wchar_t unit) { return unit >= L' ' && !IS_HIGH_SURROGATE(unit); };
    return std::ssize(text) == count && (count == 1 || std::ranges::all_of(text, isOrdinary));
}

std::vector<Character> ReadCharacters(const AutomationObject& word, TextSpan span, const AutomationObject& characters) {
    const long count = characters.Count();
    // Nearly every word has one position and one unit of text for each character, and then its text says it all.
    const std::wstring text = count == span.end - span.start ? word.Get(L"Text").AsText() : L"";
    const bool isPlain = SpellsOut(text, count);

    std::vector<Character> read;
    for (long i = 0; i < count; ++i) {
        if (isPlain) {
            read.push_back({span.start + i, text[i]});
        } else {
            const AutomationObject character = characters.Item(i + 1);
            const wchar_t code = CharacterCodeOf(character);
            read.push_back({character.Get(L"Start").AsLong(), code});
        }
    }
    return read;
}

bool IsOnly(wchar_t code, const std::vector<Character>& word) { return word.size() == 1 && word.front().code == code; }

// Moves `range` to what it finds.
bool PageHasExcludedText(const AutomationObject& range) {
    const AutomationObject find = range.Get(L"Find");
    // Word keeps the formatting of earlier searches, and would look for that too.
    find.Do(L"ClearFormatting");
    find.Get(L"Font").Put(L"Hidden", 1);
    const Variant none = Variant::Missing();
    const bool forward = true;
    const bool format = true;  // Without it, the search would not look at the font.
    return find
        .Call(L"Execute", L"", none, none, none, none, none, forward, Variant::Int(wdFindStop), format, none, none,
              none, none, none, none)
        .AsBool();
}

// A range of several styles has no style: it is no heading.
std::wstring GetRangeStyleName(const AutomationObject& range) {
    const AutomationObject style = range.Get(L"Style");
    return style ? style.Get(L"NameLocal").AsText() : std::wstring{};
}

std::wstring AsListField(std::wstring_view listNumber) {
    if (listNumber.empty()) return {};
    std::wstring field = L"[";
    for (const wchar_t unit : listNumber) field += std::to_wstring(unit) + L' ';
    return field + L" ]";
}

class PageWalk {
public:
    PageWalk(const AutomationObject& document, StructureRecords& records, const HeadingStyleMap& headings)
        : m_document{document},
          m_records{records},
          m_headings{headings},
          m_hasFields{document.Get(L"Fields").Count() > 0} {}

    void WritePage(long page) {
        m_page = page;
        m_listNumberGiven = false;
        const bool hasHiddenText = PageHasExcludedText(SelectPage());

        bool isFirst = true;
        for (const AutomationObject& word : SelectPage().Get(L"Words").Items()) {
            if (hasHiddenText && word.Get(L"Font").Get(L"Hidden").AsBool()) continue;
            WriteWord(word, std::exchange(isFirst, false));
        }
    }

    void WriteReferences() {
        for (const auto& [key, span] : m_references)
            m_records.Write("InternalLink", FirstFieldArgument(key), span.start, span.end);
    }

private:
    // The bookmark "\Page" is the page that holds the selection; only the selection and the document know it.
    AutomationObject SelectPage() const {
        GoToPage(m_document, m_page).Do(L"Select");
        return m_document.Get(L"ActiveWindow").Get(L"Selection").Get(L"Bookmarks").Item(L"\\Page").Get(L"Range");
    }

    void WriteWord(const AutomationObject& word, bool isFirstOnPage) {
        const TextSpan span = SpanOf(word);
        const AutomationObject collection = word.Get(L"Characters");
        const std::vector<Character> characters = ReadCharacters(word, span, collection);

        std::wstring listField;
        if (!m_listNumberGiven && !IsOnly(kPageBreak, characters)) listField = AsListField(HeadingNumberOf(word));
        m_listNumberGiven = (m_listNumberGiven || !listField.empty()) && !IsOnly(kParagraphMark, characters);
        if (m_hasFields) NoteReference(word, span);

        long first = 0;
        if (isFirstOnPage && IsOnEarlierPage(collection.Get(L"First"))) {
            m_records.Write("#Rollover");
            first = 1;
            while (first < std::ssize(characters) && IsOnEarlierPage(collection.Item(first + 1))) ++first;
        }
        for (long i = first; i < std::ssize(characters); ++i) {
            const auto [position, code] = characters[i];
            m_records.Write("Char", position, long{code}, 0L, m_page, i == 0 ? listField : L"");
        }
    }

    std::wstring HeadingNumberOf(const AutomationObject& word) const {
        if (m_headings.empty()) return {};
        const auto heading = m_headings.find(GetRangeStyleName(word));
        if (heading == m_headings.end() || heading->second == 0) return {};
        return word.Get(L"ListFormat").Get(L"ListString").AsText();
    }

    // Of the words that a field spans, the last one becomes the link.
    void NoteReference(const AutomationObject& word, TextSpan span) {
        const AutomationObject fields = word.Get(L"Fields");
        if (fields.Count() == 0) return;
        const AutomationObject code = fields.Item(1).Get(L"Code");
        const std::wstring text{TrimBlanks(code.Get(L"Text").AsText())};
        if (text.starts_with(L"REF")) m_references[text + L' ' + std::to_wstring(code.Get(L"Start").AsLong())] = span;
    }

    bool IsOnEarlierPage(const AutomationObject& character) const {
        return InformationOf(character, RangeInformation::kPhysicalPage) < m_page;
    }

    const AutomationObject& m_document;
    StructureRecords& m_records;
    const HeadingStyleMap& m_headings;
    const bool m_hasFields;

    std::map<std::wstring, TextSpan> m_references;  // By the field's code and position.
    long m_page = 0;
    bool m_listNumberGiven = false;  // For the current paragraph.
};

}  // namespace

HeadingStyleMap BuildHeadingStyleMap(const AutomationObject& document, std::wstring_view bookmarkDepth) {
    const AutomationObject styles = document.Get(L"Styles");
    HeadingStyleMap headings;
    if (bookmarkDepth.empty()) {
        for (int level = 1; level <= kHeadingLevels; ++level) {
            const AutomationObject style = styles.Item(Variant::Int(wdStyleHeading1 - (level - 1)));
            if (style.Get(L"InUse").AsBool()) headings.try_emplace(style.Get(L"NameLocal").AsText(), level);
        }
        return headings;
    }

    HeadingStyleMap wanted = ParseBookmarkDepth(bookmarkDepth);
    for (long i = 1, count = styles.Count(); i <= count && !wanted.empty(); ++i) {
        const AutomationObject style = styles.Item(i);
        if (style.Get(L"InUse").AsBool()) headings.insert(wanted.extract(style.Get(L"NameLocal").AsText()));
    }
    return headings;
}

void WritePageRecords(const AutomationObject& document, StructureRecords& records, long pages,
                      const HeadingStyleMap& headings) {
    PageWalk walk{document, records, headings};
    for (long page = 1; page <= pages; ++page) walk.WritePage(page);
    walk.WriteReferences();
}

}  // namespace zav::ornivex::printer
