#pragma once

#include "office/server/model.h"
#include "support/pages.h"
#include "support/script.h"

namespace standin::office {

/// Pages counted from 1. A bound below 1 is open.
struct PageRange {
    int first = 0;
    int last = 0;
};

/// One bound of a page range as an object model takes it: a page from 1, or for an open bound no argument or, where
/// `minusOneIsOpen`, -1. Raises the application's out-of-range error for anything else.
int PageBound(const Value& page, bool minusOneIsOpen);

enum class FixedFormat { kPdf, kXps };

/// What the documents of all applications have in common.
struct Document : State {
    /// Reads the file; raises the application's error when it cannot be rendered.
    void Load(const std::wstring& file);
    /// Loads it, keeps the file in use and joins the open documents.
    void Open(const std::wstring& file);
    /// Keeps others from changing or deleting `file`, which becomes the document's own.
    void Occupy(const std::wstring& file);
    void Close();
    /// Closes it as the application ends. A document that its client had to close is journaled as a leak.
    void Abandon();
    bool IsGone() const override { return m_closed; }

    /// `printer` may be followed by its port; empty is the default printer.
    void Print(const std::wstring& printer, PageRange range, bool inBackground = false) const;
    void Export(const std::wstring& file, FixedFormat format, PageRange range) const;

    std::wstring path;
    Script script;                   ///< Empty for a real document.
    std::vector<std::string> texts;  ///< The pages of a test document.
    std::optional<Pages> rendered;   ///< The pages of a real one.
    bool leaksUnlessClosed = false;  ///< It stays open in the application, for all its clients, until it is closed.

private:
    PageRange Resolve(PageRange range) const;
    Pages Select(PageRange range) const;

    std::shared_ptr<void> m_file;
    bool m_closed = false;
};

/// A client's Close: also journals the call totals.
void CloseDocument(Document& document);

std::vector<std::shared_ptr<Document>>& OpenDocuments();
/// The open documents as a collection of `listKind`.
Object ListDocuments(const Kind& listKind, const Kind& documentKind);

/// Whether the test document `file` has a `password` other than `given`.
bool IsLockedAgainst(const std::wstring& file, const Value& given);

/// The format that `number` stands for; raises the application's error when it is neither.
FixedFormat FormatOf(const Value& number, int pdf, int xps);

/// Raises the application's error unless such a printer is installed.
void RequirePrinter(const Value& printer);
/// The ActivePrinter property, which begins as the default printer.
Member ActivePrinter();

}  // namespace standin::office
