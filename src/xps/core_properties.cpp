/*
 * Collects a few descriptive texts by matching element names against a table of member pointers,
 * so that one routine fills whichever string the name selects. Read looks for coreProperties and
 * hands the elements after it to ReadProperty, which reads each through to its end.
 */
#include "xps/core_properties.h"

#include "core/table.h"
#include "xps/xml_part_reader.h"

namespace zav::ornivex::printer {
namespace {

constexpr std::pair<std::wstring_view, std::wstring CoreProperties::*> kFields[] = {
    {L"creator", &CoreProperties::creator},         {L"title", &CoreProperties::title},
    {L"subject", &CoreProperties::subject},         {L"keywords", &CoreProperties::keywords},
    {L"description", &CoreProperties::description},
};

/// Of a text in several pieces the last one counts.
void ReadProperty(XmlPartReader& xml, CoreProperties& properties) {
    const auto field = Lookup(kFields, xml.Name(), nullptr);
    for (const int depth = xml.Depth(); xml.NextWithin(depth);) {
        if (!field || !xml.AtText()) continue;
        // An empty piece does not overwrite what is stored: the pieces "A", "B" and "" leave "B".
        if (std::wstring text = xml.Text(); !text.empty()) properties.*field = std::move(text);
    }
}

}  // namespace

CoreProperties CoreProperties::Read(const XmlLiteModule& xmlLite, const std::wstring& path, const ReadingWatch& watch) {
    CoreProperties properties;
    XmlPartReader xml{xmlLite, path, XmlPartReader::Names::kLocal, watch};
    while (xml.NextElement()) {
        if (xml.Name() != L"coreProperties") continue;
        while (xml.NextElement()) ReadProperty(xml, properties);
    }
    return properties;
}

}  // namespace zav::ornivex::printer
