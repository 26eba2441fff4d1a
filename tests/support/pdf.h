#pragma once

// What tools that know nothing of this project find in a PDF file.
#include <string>
#include <vector>

namespace zav::ornivex::printer::test {

/// The text of each page, trimmed. No pages when the file cannot be opened.
std::vector<std::string> PdfPageTexts(const std::wstring& path, const std::string& password = {});

struct Colour {
    int red, green, blue;
};

/// Whether the first page, drawn, has a pixel of about that colour.
bool PdfPageShows(const std::wstring& path, Colour colour);

/// Whether `qpdf --check` finds nothing to complain of.
bool IsValidPdf(const std::wstring& path, const std::string& password = {});
bool IsEncryptedPdf(const std::wstring& path);

/// The names of the attached files, sorted.
std::vector<std::string> PdfAttachments(const std::wstring& path);

}  // namespace zav::ornivex::printer::test
