/*
 * Fills two lookup tables, one by whole part name and one by extension, in a single pass over the
 * content types part, and answers queries from them.
 */
#include "xps/content_types.h"

#include "xps/xml_part_reader.h"

namespace zav::ornivex::printer {

void ContentTypes::Read(const XmlLiteModule& xmlLite, const std::wstring& path, const ReadingWatch& watch) {
    for (XmlPartReader xml{xmlLite, path, XmlPartReader::Names::kQualified, watch}; xml.NextElement();) {
        if (xml.Name() == L"Default") xml.AddAttributePair(m_byExtension, L"Extension", L"ContentType");
        if (xml.Name() == L"Override") xml.AddAttributePair(m_byPartName, L"PartName", L"ContentType");
    }
}

std::wstring ContentTypes::GetContentType(const std::wstring& partName) const {
    if (const auto own = m_byPartName.find(partName); own != m_byPartName.end()) return own->second;
    // Stopping at a slash too keeps a dot in a folder name from counting: "/a.b/page" stops at the
    // slash and gets an empty type.
    const std::size_t dot = partName.find_last_of(L"./");
    if (dot == partName.npos || partName[dot] != L'.') return {};
    const auto general = m_byExtension.find(partName.substr(dot + 1));
    return general != m_byExtension.end() ? general->second : L"";
}

}  // namespace zav::ornivex::printer
