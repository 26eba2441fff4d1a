#pragma once

#include <optional>
#include <string>
#include <vector>

#include "support/script.h"

namespace standin {

/// A document laid out as pages: the bytes of a PDF.
struct Pages {
    std::string pdf;
    int count = 0;
};

/// One A4 page for each text.
Pages TextPages(const std::vector<std::string>& texts);

/// The pages of a test document: as many as `pages N` says (default 1), page n reading "TEXT page n" with the TEXT of
/// `text TEXT` (default "Test").
Pages ScriptPages(const Script& script);

enum class Renderer {
    kMuPdf,        ///< XPS, images, HTML
    kLibreOffice,  ///< office formats, text
    kBrowser,      ///< web pages: MuPDF, or LibreOffice where MuPDF cannot read a page that a browser shows
};

/// In points. It holds for a web page, which has no size of its own.
struct PageSize {
    double width = 595;
    double height = 842;
};

/// The pages of a real document or a test document. None when it cannot be rendered, or its script says `unreadable`.
std::optional<Pages> Render(const std::wstring& path, Renderer renderer, PageSize size = {});

/// The pages `first` to `last`, counted from 1. A bound below 1 is open; none when no page is left.
std::optional<Pages> SelectPages(const Pages& pages, int first, int last);

}  // namespace standin
