#include "xps/relationships.h"

#include "xps/xml_part_reader.h"

namespace zav::ornivex::printer {

Relationships Relationships::Read(const XmlLiteModule& xmlLite, const std::wstring& path, const ReadingWatch& watch) {
    Relationships relationships;
    for (XmlPartReader xml{xmlLite, path, XmlPartReader::Names::kQualified, watch}; xml.NextElement();) {
        if (xml.Name() != L"Relationships") continue;
        for (const int depth = xml.Depth(); xml.NextWithin(depth);) {
            if (xml.AtStartTag() && xml.Name() == L"Relationship")
                xml.AddAttributePair(relationships.m_targets, L"Type", L"Target");
        }
    }
    return relationships;
}

std::wstring Relationships::GetTarget(const std::wstring& type) const {
    const auto found = m_targets.find(type);
    return found != m_targets.end() ? found->second : L"";
}

}  // namespace zav::ornivex::printer
