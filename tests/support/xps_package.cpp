/*
 * Keeps an XPS package in memory as a list of zip entries and generates the markup that fills
 * them. The constructor turns each page's content into a page part, then adds the document,
 * sequence, relationship and content type parts that lead a reader to those pages. Later changes
 * go through operator[] or Remove, and Bytes() zips whatever the list holds at that moment.
 */
#include "support/xps_package.h"

#include <algorithm>
#include <random>

#include "support/files.h"

namespace zav::ornivex::printer::test {
namespace {

const std::string kNamespace = "http://schemas.microsoft.com/xps/2005/06";

std::string RelationshipMarkup(const std::string& type, const std::string& target) {
    return "<Relationships xmlns='http://schemas.openxmlformats.org/package/2006/relationships'>"
           "<Relationship Id='r1' Type='" +
           kNamespace + "/" + type + "' Target='" + target + "'/></Relationships>";
}

std::string TextLine(int line, const std::string& attributes, std::minstd_rand& random) {
    std::string text;
    while (text.size() < 80) text += "etaoinshrdlucm   "[random() % 17];
    return "<Glyphs Fill='#FF000000' FontUri='/" + kFontPart + "' FontRenderingEmSize='14' OriginX='96' OriginY='" +
           std::to_string(96 + 21 * line) + "' UnicodeString='" + text + "'" + attributes + "/>\n";
}

std::string TextPage(int number, std::minstd_rand& random) {
    const std::string name = "page" + std::to_string(number);
    const std::string link = " FixedPage.NavigateUri='https://example.com/" + name + "'";
    std::string content = "<Canvas RenderTransform='1,0,0,1,0,12'><Path Name='" + name + "' Data='M 96,96'/>\n";
    for (int line = 0; line < 40; ++line) content += TextLine(line, line % 20 == 0 ? link : "", random);
    return content + "<Path FixedPage.NavigateUri='#page1' Data='M 96,960 L 192,960 192,984 96,984 Z'/></Canvas>";
}

}  // namespace

std::string PageMarkup(std::string_view content) {
    return "<FixedPage xmlns='" + kNamespace + "' Width='816' Height='1056' xml:lang='en'>" + std::string{content} +
           "</FixedPage>";
}

// XORs the first 32 bytes with the GUID in kFontPart, read from its last byte to its first: 0xFF
// at index 0, 0xEE at 1, 0x00 at 15, then 0xFF again at 16. That name and this formula must change
// together. A font of fewer than 32 bytes makes at() throw.
std::string Obfuscated(std::string font) {
    for (int index = 0; index < 32; ++index) font.at(index) ^= static_cast<char>(0xFF - 0x11 * (index % 16));
    return font;
}

std::string RealFont() {
    return standin::ReadWholeFile(L"Z:\\usr\\share\\fonts\\truetype\\dejavu\\DejaVuSans.ttf").value();
}

XpsPackage::XpsPackage(const std::vector<std::string>& pages) {
    std::string references;
    for (const std::string& content : pages) {
        // The list holds only pages so far, so its size gives the page number; an entry added
        // before this loop would shift the numbers.
        const std::string source = "Pages/" + std::to_string(m_entries.size() + 1) + ".fpage";
        references += "<PageContent Source='" + source + "'/>\n";
        m_entries.push_back({"Documents/1/" + source, PageMarkup(content)});
    }
    (*this)[kDocumentPart].data = "<FixedDocument xmlns='" + kNamespace + "'>" + references + "</FixedDocument>";
    (*this)["FixedDocSeq.fdseq"].data = "<FixedDocumentSequence xmlns='" + kNamespace +
                                        "'><DocumentReference Source='/" + kDocumentPart +
                                        "'/></FixedDocumentSequence>";
    (*this)["_rels/.rels"].data = RelationshipMarkup("fixedrepresentation", "FixedDocSeq.fdseq");
    (*this)["[Content_Types].xml"].data =
        "<Types xmlns='http://schemas.openxmlformats.org/package/2006/content-types'>"
        "<Default Extension='odttf' ContentType='application/vnd.ms-package.obfuscated-opentype'/></Types>";
}

XpsPackage XpsPackage::WithTextPages(int pageCount) {
    // Seeded by default and shared by all pages, so that each run builds the same text.
    std::minstd_rand random;
    std::vector<std::string> pages;
    for (int number = 1; number <= pageCount; ++number) pages.push_back(TextPage(number, random));
    XpsPackage package{pages};
    package[kFontPart].data = Obfuscated(RealFont());
    return package;
}

// The reference points into the vector and may dangle once another entry is added, so use it
// before the next call.
ZipEntry& XpsPackage::operator[](const std::string& name) {
    const auto found = std::ranges::find(m_entries, name, &ZipEntry::name);
    return found != m_entries.end() ? *found : m_entries.emplace_back(ZipEntry{name});
}

void XpsPackage::Remove(const std::string& name) {
    std::erase_if(m_entries, [&](const ZipEntry& entry) { return entry.name == name; });
}

// `target` goes only into the relationship; the part itself keeps its fixed name. A second call
// replaces both.
void XpsPackage::SetOutline(const std::string& entries, const std::string& target) {
    (*this)["Documents/1/_rels/FixedDoc.fdoc.rels"].data = RelationshipMarkup("documentstructure", target);
    (*this)["Documents/1/Structure/DocStructure.struct"].data =
        "<DocumentStructure xmlns='" + kNamespace + "/documentstructure'><DocumentStructure.Outline><DocumentOutline>" +
        entries + "</DocumentOutline></DocumentStructure.Outline></DocumentStructure>";
}

}  // namespace zav::ornivex::printer::test
