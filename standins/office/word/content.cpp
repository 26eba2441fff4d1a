#include "office/word/content.h"

#include "support/text.h"

namespace standin::office::word {
namespace {

constexpr wchar_t kPageBreak = L'\f';

enum class CharacterClass { kLetter, kBlank, kControl, kPunctuation };

CharacterClass ClassOf(wchar_t c) {
    if (c <= L' ') return c == L' ' ? CharacterClass::kBlank : CharacterClass::kControl;
    return c > 0x7F || IsCharAlphaNumericW(c) ? CharacterClass::kLetter : CharacterClass::kPunctuation;
}

bool Covers(const std::vector<Span>& spans, int position) {
    return std::ranges::any_of(spans, [&](const Span& span) { return span.Overlaps({position, position + 1}); });
}

std::size_t StoryIndex(const std::string& name) {
    static const std::map<std::string, std::size_t> kIndexes{{"primary", 0}, {"first", 1}, {"even", 2}};
    return kIndexes.at(name);
}

}  // namespace

void WordDocument::LayOut() {
    if (rendered) {
        for (int page = 1; page < rendered->count; ++page) Append("\f");
        Append("\r");
        Paginate();
        return;
    }
    for (const Script::Directive& directive : script.Directives()) Take(directive);
    if (text.empty()) {
        for (std::size_t i = 0; i < texts.size(); ++i) Append(texts[i] + (i + 1 < texts.size() ? "\f" : "\r"));
    }
    properties = sections.front()->properties;
    SplitWords();
    Paginate();
}

void WordDocument::Paginate() {
    pageStarts = {0};
    for (const int start : m_breaks) {
        if (text[start - 1] != kPageBreak || IsShown(start - 1)) pageStarts.push_back(start);
    }
    if (rendered) return;

    texts.assign(pageStarts.size(), "");
    for (int page = 1; page <= PageCount(); ++page) {
        std::wstring printed;
        for (int i = Page(page).start; i < Page(page).end; ++i) {
            if (!IsHidden(i) && IsShown(i) && (text[i] >= L' ' || text[i] == L'\r'))
                printed += text[i] == L'\r' ? L'\n' : text[i];
        }
        texts[page - 1] = Utf8(printed.substr(0, printed.find_last_not_of(L'\n') + 1));
    }
}

void WordDocument::ShowRevisions(bool show) {
    revisionsShown = show;
    Paginate();
}

void WordDocument::UpdateTablesOfContents() {
    for (Field& field : fields) {
        field.awaitsUpdate = false;
        if (!field.updatedText.empty()) text.replace(field.span.start, field.updatedText.size(), field.updatedText);
    }
    words.clear();
    SplitWords();
    Paginate();
}

void WordDocument::Take(const Script::Directive& directive) {
    const auto& [keyword, given] = directive;
    const int here = Whole().end;
    Section& section = *sections.back();
    if (keyword == "words") Append(given.at(0));
    if (keyword == "hidden") hidden.push_back(Append(given.at(0)));
    if (keyword == "deleted") deletions.push_back(Append(given.at(0)));
    if (keyword == "heading") headings.push_back({Append(given.at(2) + '\r'), given[0], given[1]});
    if (keyword == "styled") styledRuns.push_back({Append(given.at(1)), given[0], ""});
    if (keyword == "field" || keyword == "updated-field") {
        // Until it is updated, a field may show another text of the same length.
        const bool stale = keyword == "updated-field" && given.size() > 2;
        Field field{Append(stale ? given[2] : given.at(1)), given[0], keyword == "updated-field"};
        if (stale) field.updatedText = Wide(given[1]);
        if (stale && std::ssize(field.updatedText) != field.span.end - field.span.start)
            throw std::invalid_argument{given[1]};
        fields.push_back(field);
    }
    if (keyword == "bookmark") bookmarks.push_back({{here, here}, given.at(0)});
    if (keyword == "shape") inlineShapes.push_back(Append("\1"));
    if (keyword == "table") tables.push_back(Append(given.at(0) + '\a'));
    if (keyword == "frame") frames.push_back(Append(given.at(0)));
    if (keyword == "page") m_breaks.push_back(here);
    if (keyword == "section") BeginSection(given);
    if (keyword == "header") section.headers[StoryIndex(given.at(0))] = Wide(given.at(1));
    if (keyword == "footer") section.footers[StoryIndex(given.at(0))] = Wide(given.at(1));
    if (keyword == "setup") {
        if (!kPageSetup.Find(given.at(0))) throw std::invalid_argument{given[0]};
        const Object setup = kPageSetup(section);
        setup.Set(given[0], setup.Get(given[0]).Like(given.at(1)));
    }
}

Span WordDocument::Append(const std::string& utf8) {
    const int start = Whole().end;
    for (const wchar_t c : Wide(utf8)) {
        text += c;
        if (c == kPageBreak) m_breaks.push_back(Whole().end);
    }
    return {start, Whole().end};
}

void WordDocument::BeginSection(const Script::Arguments& options) {
    const auto section = std::make_shared<Section>(*sections.back());
    ++section->index;
    section->start = Append("\f").end;
    section->restartsNumbering = std::ranges::count(options, "restart") > 0;
    sections.push_back(section);
}

void WordDocument::SplitWords() {
    for (int i = 0; i < Whole().end; ++i) {
        const CharacterClass own = ClassOf(text[i]);
        const CharacterClass before = i == 0 ? CharacterClass::kControl : ClassOf(text[i - 1]);
        const bool continues = before != CharacterClass::kControl && IsHidden(i) == IsHidden(i - 1) &&
                               Covers(deletions, i) == Covers(deletions, i - 1) &&
                               (own == before || own == CharacterClass::kBlank);
        if (!continues) words.push_back({i, i});
        ++words.back().end;
    }
}

void WordDocument::Store(const std::string& property, const Value& value) {
    State::Store(property, value);
    if (!property.starts_with(kPageSetup.Name())) return;
    for (const auto& section : sections) section->Store(property, value);
}

int WordDocument::PageAt(int position) const {
    return static_cast<int>(std::ranges::upper_bound(pageStarts, position) - pageStarts.begin());
}

int WordDocument::DisplayedPageAt(int position) const {
    int firstPage = 1;
    for (const auto& section : sections) {
        if (section->restartsNumbering && section->start <= position) firstPage = PageAt(section->start);
    }
    return PageAt(position) - firstPage + 1;
}

Span WordDocument::Page(int number) const {
    return {pageStarts[number - 1], number < PageCount() ? pageStarts[number] : Whole().end};
}

Span WordDocument::SpanOf(const Section& section) const {
    return {section.start, section.index < std::ssize(sections) ? sections[section.index]->start : Whole().end + 1};
}

bool WordDocument::IsHidden(int position) const { return Covers(hidden, position); }

bool WordDocument::IsShown(int position) const { return revisionsShown || !Covers(deletions, position); }

const Heading* WordDocument::HeadingAt(int position) const {
    for (const Heading& heading : headings) {
        if (heading.span.Overlaps({position, position + 1})) return &heading;
    }
    return nullptr;
}

std::string WordDocument::StyleAt(int position) const {
    if (const Heading* heading = HeadingAt(position)) return heading->style;
    for (const Heading& run : styledRuns) {
        if (run.span.Overlaps({position, position + 1})) return run.style;
    }
    return "Normal";
}

}  // namespace standin::office::word
