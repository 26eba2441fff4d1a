#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "support/zip_builder.h"

namespace zav::ornivex::printer::test {

inline const std::string kFontPart = "Resources/00112233-4455-6677-8899-aaBBccDDeeFF.odttf";
inline const std::string kDocumentPart = "Documents/1/FixedDoc.fdoc";

/// A letter-size page around `content`.
std::string PageMarkup(std::string_view content);

/// `font` as kFontPart holds it.
std::string Obfuscated(std::string font);

/// The bytes of DejaVu Sans.
std::string RealFont();

/// An XPS package, laid out as Office exports it.
class XpsPackage {
public:
    /// Each page is given by its content, and becomes "Documents/1/Pages/<number>.fpage".
    explicit XpsPackage(const std::vector<std::string>& pages);

    /// Pages of forty lines of text, each with a named place, two hyperlinks and a link to the first page.
    static XpsPackage WithTextPages(int pageCount);

    /// The entry of that name, which is added when it is missing.
    ZipEntry& operator[](const std::string& name);
    void Remove(const std::string& name);
    /// Adds a structure part with these OutlineEntry elements.
    void SetOutline(const std::string& entries, const std::string& target = "Structure/DocStructure.struct");

    std::string Bytes() const { return BuildZip(m_entries); }

private:
    std::vector<ZipEntry> m_entries;
};

}  // namespace zav::ornivex::printer::test
