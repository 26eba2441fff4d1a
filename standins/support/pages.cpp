/*
 * Turns documents into PDFs with a page count. Test documents get pages written by hand: TextPages
 * builds the PDF's objects and AssemblePdf joins them. Real documents go to MuPDF or LibreOffice
 * as the renderer says, each run writing to scratch places of its own, and qpdf then counts the
 * pages of the result. SelectPages cuts a range out of a PDF made by either way.
 */
#include "support/pages.h"

#include <windows.h>

#include <shlwapi.h>

#include <algorithm>

#include "support/files.h"
#include "support/linux_tools.h"
#include "support/qpdf.h"
#include "support/text.h"

namespace standin {
namespace {

std::string WinAnsi(std::string_view utf8) {
    const std::wstring wide = Wide(utf8);
    const int size = static_cast<int>(wide.size());
    std::string narrow(wide.size(), '\0');
    // Code page 1252 has one byte for a character, so a buffer as long as the wide text is enough.
    // Characters that it lacks become the default character.
    narrow.resize(WideCharToMultiByte(1252, 0, wide.data(), size, narrow.data(), size, nullptr, nullptr));
    return narrow;
}

// Builds the drawing commands for a page of text. A line feed closes the current string, T* moves
// down by the 16 points that TL sets, and a new string opens: "a\nb" becomes "(a) Tj T* (b) Tj".
std::string ContentStream(std::string_view text) {
    std::string content = "BT /F1 12 Tf 16 TL 56 780 Td (";
    for (const char c : WinAnsi(text)) {
        // A bare parenthesis or backslash would be read as PDF syntax within the string.
        if (c == '(' || c == ')' || c == '\\') content += '\\';
        content += c == '\n' ? ") Tj T* (" : std::string(1, c);
    }
    content += ") Tj ET";
    return "<</Length " + std::to_string(content.size()) + ">>\nstream\n" + content + "\nendstream";
}

/// A PDF of the objects, numbered from 1. The first is the catalogue.
std::string AssemblePdf(const std::vector<std::string>& objects) {
    // The table also counts the free entry 0, so three objects give a size of 4.
    const std::string size = std::to_string(objects.size() + 1);
    std::string pdf = "%PDF-1.4\n";
    std::string table = "xref\n0 " + size + "\n0000000000 65535 f \n";
    for (std::size_t i = 0; i < objects.size(); ++i) {
        // Taken before the object is appended, so it is where the object starts. The first follows
        // the nine bytes of the header line and is written as 0000000009, since each entry must
        // have a fixed width.
        const std::string offset = std::to_string(pdf.size());
        table += std::string(10 - offset.size(), '0') + offset + " 00000 n \n";
        pdf += std::to_string(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    // The table is joined to a copy, so pdf.size() is still the length of the objects alone, which
    // is the offset where the table begins.
    return pdf + table + "trailer\n<</Size " + size + "/Root 1 0 R>>\nstartxref\n" + std::to_string(pdf.size()) +
           "\n%%EOF\n";
}

std::optional<std::string> RenderWithMuPdf(const std::wstring& path, PageSize size) {
    const ScratchFile pdf{L".pdf"};
    const ToolResult result = RunTool({"mutool", "convert", "-O", "compress", "-W", std::to_string(size.width), "-H",
                                       std::to_string(size.height), "-o", LinuxPath(pdf.Path()), LinuxPath(path)});
    return result.exitCode == 0 ? ReadWholeFile(pdf.Path()) : std::nullopt;
}

/// LibreOffice shows whatever it does not recognise as plain text, which would pass a damaged document off as sound.
bool IsTextOrOfficeFormat(const std::wstring& path) {
    constexpr std::string_view kSignatures[] = {"PK\3\4", "\xD0\xCF\x11\xE0", "{\\rtf", "<", "\xEF\xBB\xBF<"};
    const std::optional<std::string> bytes = ReadWholeFile(path);
    // Plain text has no signature to check, so its extension decides. Any other file must begin
    // with one of the signatures, and one that cannot be read is refused.
    return bytes &&
           (PathMatchSpecW(path.c_str(), L"*.txt;*.csv;*.prnto;*.prnonly") ||
            std::ranges::any_of(kSignatures, [&](std::string_view start) { return bytes->starts_with(start); }));
}

std::optional<std::string> RenderWithLibreOffice(const std::wstring& path) {
    // Runs that share a profile hand their work to each other. A URL names it, so its path must have no blanks.
    constexpr const char* kConvert = R"(
        work=$(mktemp -d -p /tmp) || exit
        trap 'rm -rf "$work"' EXIT
        trap exit TERM
        soffice "-env:UserInstallation=file://$work/profile" --headless --convert-to pdf --outdir "$work/out" "$0" >&2
        cat "$work"/out/*.pdf)";
    if (!IsTextOrOfficeFormat(path)) return std::nullopt;
    // The script's $0 is the document. LibreOffice's messages go to standard error, which RunTool
    // drops, so the output holds only the PDF. When no PDF was made, the closing cat fails and its
    // exit code reports that.
    ToolResult result = RunTool({"sh", "-c", kConvert, LinuxPath(path)});
    if (result.exitCode != 0) return std::nullopt;
    return std::move(result.output);
}

// LibreOffice takes the size of the paper from the page's own style sheet.
std::string WithPageSize(const std::string& html, PageSize size) {
    const std::string style =
        "<style>@page { size: " + std::to_string(size.width) + "pt " + std::to_string(size.height) + "pt }</style>";
    // A byte order mark counts only at the very start, so the style goes in behind it.
    if (html.starts_with("\xEF\xBB\xBF")) return html.substr(0, 3) + style + html.substr(3);
    if (html.starts_with("\xFF\xFE") || html.starts_with("\xFE\xFF")) {
        std::string wide;
        // The style is plain ASCII, so a zero byte widens each character to UTF-16: "<" becomes 3C
        // 00 after the mark FF FE, and 00 3C after FE FF.
        for (const char c : style) wide += html[0] == '\xFF' ? std::string{c, '\0'} : std::string{'\0', c};
        return html.substr(0, 2) + wide + html.substr(2);
    }
    return style + html;
}

// MuPDF refuses some pictures that browsers show, such as a GIF87a file with an extension block; LibreOffice reads
// them. It lays the page out as a word processor does, on paper of the size asked for.
std::optional<std::string> RenderWebPageWithLibreOffice(const std::wstring& path, PageSize size) {
    // The copy lies among links to the page's neighbours, so that it finds its pictures.
    constexpr const char* kConvert = R"sh(
        work=$(mktemp -d -p /tmp) || exit
        trap 'rm -rf "$work"' EXIT
        trap exit TERM
        page=$work/page/${0##*/}
        mkdir "$work/page" && ln -s "${0%/*}"/* "$work/page" && rm "$page" && cp "$1" "$page" || exit
        soffice "-env:UserInstallation=file://$work/profile" --headless "--infilter=HTML (StarWriter)" \
            --convert-to pdf:writer_pdf_Export --outdir "$work/out" "$page" >&2
        cat "$work"/out/*.pdf)sh";
    const std::optional<std::string> html = ReadWholeFile(path);
    const ScratchFile sized{L".html"};
    // The checks run in this order so that the sized copy is written only for a page that was read
    // and has a web page's extension.
    if (!html || !PathMatchSpecW(path.c_str(), L"*.htm;*.html;*.xhtml") ||
        !WriteWholeFile(sized.Path(), WithPageSize(*html, size)))
        return std::nullopt;
    // $0 gives the page's name and neighbours, $1 the copy with the size. The script removes the
    // link to the page before copying, as cp would otherwise follow it and overwrite the original.
    ToolResult result = RunTool({"sh", "-c", kConvert, LinuxPath(path), LinuxPath(sized.Path())});
    if (result.exitCode != 0) return std::nullopt;
    return std::move(result.output);
}

}  // namespace

Pages TextPages(const std::vector<std::string>& texts) {
    // Objects 1 to 3 are the catalogue, the page tree and the font. The tree stays empty until the
    // numbers of all pages are known.
    std::vector<std::string> objects{"<</Type/Catalog/Pages 2 0 R>>", "",
                                     "<</Type/Font/Subtype/Type1/BaseFont/Helvetica/Encoding/WinAnsiEncoding>>"};
    std::string kids;
    for (const std::string& text : texts) {
        objects.push_back(ContentStream(text));
        // The size is read before this push, so it is the number of the content stream just added.
        // The first text gets stream 4 and page 5.
        objects.push_back("<</Type/Page/Parent 2 0 R/MediaBox[0 0 595 842]/Resources<</Font<</F1 3 0 R>>>>/Contents " +
                          std::to_string(objects.size()) + " 0 R>>");
        kids += std::to_string(objects.size()) + " 0 R ";
    }
    objects[1] = "<</Type/Pages/Count " + std::to_string(texts.size()) + "/Kids[" + kids + "]>>";
    return {AssemblePdf(objects), static_cast<int>(texts.size())};
}

Pages ScriptPages(const Script& script) {
    const std::string text = script.Text("text", "Test");
    std::vector<std::string> texts;
    for (int page = 1, count = script.Number("pages", 1); page <= count; ++page)
        texts.push_back(text + " page " + std::to_string(page));
    return TextPages(texts);
}

std::optional<Pages> Render(const std::wstring& path, Renderer renderer, PageSize size) {
    // A test document is recognised first, whatever the renderer, and its pages are always A4: the
    // size asked for plays no part.
    if (const std::optional<Script> script = Script::FromDocument(path)) {
        if (script->Has("unreadable")) return std::nullopt;
        return ScriptPages(*script);
    }
    std::optional<std::string> pdf =
        renderer == Renderer::kLibreOffice ? RenderWithLibreOffice(path) : RenderWithMuPdf(path, size);
    if (!pdf && renderer == Renderer::kBrowser) pdf = RenderWebPageWithLibreOffice(path, size);
    // A PDF that qpdf cannot read counts as having no pages, and so as not rendered.
    const int count = pdf ? std::stoi(RunQpdf(*pdf, {"--show-npages"}).value_or("0")) : 0;
    if (count == 0) return std::nullopt;
    return Pages{std::move(*pdf), count};
}

// With five pages, bounds 0 and 0 give all five, 4 and 9 give pages 4 to 5, and 6 and 0 give none.
std::optional<Pages> SelectPages(const Pages& pages, int first, int last) {
    first = std::max(first, 1);
    last = last < 1 ? pages.count : std::min(last, pages.count);
    if (first > last) return std::nullopt;
    // The whole document needs no run of qpdf.
    if (first == 1 && last == pages.count) return pages;

    const std::string range = std::to_string(first) + '-' + std::to_string(last);
    // The "." stands for the input file itself, and "--" ends the page selection before
    // TransformPdf adds the output name.
    std::optional<std::string> pdf = TransformPdf(pages.pdf, {"--pages", ".", range, "--"});
    if (!pdf) return std::nullopt;
    return Pages{std::move(*pdf), last - first + 1};
}

}  // namespace standin
