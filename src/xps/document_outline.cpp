/*
 * Turns the OutlineEntry elements of a part into a flat list, in which nesting survives only as
 * the level number of each entry.
 */
#include "xps/document_outline.h"

#include "core/numbers.h"
#include "xps/xml_part_reader.h"

namespace zav::ornivex::printer {

DocumentOutline DocumentOutline::Read(const XmlLiteModule& xmlLite, const std::wstring& path,
                                      const ReadingWatch& watch) {
    DocumentOutline outline;
    for (XmlPartReader xml{xmlLite, path, XmlPartReader::Names::kQualified, watch}; xml.NextElement();) {
        if (xml.Name() != L"OutlineEntry") continue;
        const std::wstring level = xml.Attribute(L"OutlineLevel");
        OutlineEntry entry{LeadingInteger(level), xml.Attribute(L"Description"), xml.Attribute(L"OutlineTarget")};
        // The test looks at the raw level text, so "0" passes while an empty level drops the
        // entry.
        if (!level.empty() && !entry.description.empty() && !entry.target.empty())
            outline.entries.push_back(std::move(entry));
    }
    return outline;
}

}  // namespace zav::ornivex::printer
