#pragma once

#include "office/server/document.h"

namespace standin::office::word {

/// Character positions, counted from 0; `end` is the one after the last character.
struct Span {
    int start = 0;
    int end = 0;

    bool Overlaps(const Span& other) const { return start < other.end && other.start < end; }
};

struct Heading {
    Span span;
    std::string style;
    std::string listNumber;
};

struct Field {
    Span span;
    std::string code;
    bool awaitsUpdate = false;  ///< Not there until a table of contents is updated.
    std::wstring updatedText;   ///< What it shows once updated, when that differs.
};

struct Bookmark {
    Span span;
    std::string name;
};

struct Section : State {
    /// By WdHeaderFooterIndex, less one.
    using Stories = std::array<std::wstring, 3>;

    int index = 1;
    int start = 0;
    bool restartsNumbering = false;
    Stories headers{L"\r", L"\r", L"\r"};
    Stories footers = headers;
};

/// A document as Word lays it out. A real document has pages, but no text.
struct WordDocument : Document {
    /// Builds the content from the script of the loaded document.
    void LayOut();
    /// The document's page set-up is that of all its sections.
    void Store(const std::string& property, const Value& value) override;
    /// Tracked deletions take room, and are text, only while revisions are shown.
    void ShowRevisions(bool show);
    void UpdateTablesOfContents();

    int PageCount() const { return static_cast<int>(pageStarts.size()); }
    int PageAt(int position) const;
    /// With the restarts of the sections.
    int DisplayedPageAt(int position) const;
    Span Page(int number) const;
    Span Whole() const { return {0, static_cast<int>(text.size())}; }
    Span SpanOf(const Section& section) const;
    bool IsHidden(int position) const;
    /// False for a tracked deletion while revisions are not shown.
    bool IsShown(int position) const;
    const Heading* HeadingAt(int position) const;
    /// The name of the style of the character at `position`.
    std::string StyleAt(int position) const;

    std::wstring text;
    std::vector<int> pageStarts{0};
    std::vector<Span> words, hidden, deletions, inlineShapes, tables, frames;
    std::vector<Heading> headings;
    std::vector<Heading> styledRuns;  ///< Text in a character style, without a list number.
    std::vector<Field> fields;
    std::vector<Bookmark> bookmarks;
    std::vector<std::shared_ptr<Section>> sections{std::make_shared<Section>()};
    int selection = 0;
    bool revisionsShown = true;

private:
    Span Append(const std::string& utf8);
    void BeginSection(const Script::Arguments& options);
    void Take(const Script::Directive& directive);
    void SplitWords();
    /// Breaks the text into pages, and gives each page the text that it prints.
    void Paginate();

    std::vector<int> m_breaks;  ///< Where a page would begin, whatever is shown.
};

extern const Kind kPageSetup;
/// The selection of the window of a document.
extern const Kind kSelection;

/// The members of a Document through which its content is reached.
std::vector<Member> ContentMembers();

}  // namespace standin::office::word
