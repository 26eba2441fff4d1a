/*
 * Turns the nodes of an XmlNodeSource into a walk that knows its depth. Next drives the source,
 * and EnterTag copies a tag's name and emptiness at once, so that they still hold after an
 * attribute lookup has moved the source. Lookups move that same source, so a view from one lapses
 * with the next.
 */
#include "xps/xml_part_reader.h"

#include <stdexcept>
#include <utility>

namespace zav::ornivex::printer {

XmlPartReader::XmlPartReader(const XmlLiteModule& xmlLite, const std::wstring& path, Names names, ReadingWatch watch)
    : m_source{OpenXmlPart(xmlLite, path)}, m_names{names}, m_watch{std::move(watch)} {}

bool XmlPartReader::Next() {
    while (!m_ended && m_source->Read(m_node)) {
        m_watch.Check();
        if (AtStartTag() || AtEndTag()) {
            EnterTag();
            return true;
        }
        if (AtText()) {
            // A text lies within all open elements: in <a><b>x</b></a> it is at depth 2, and both
            // tags of b are at 1.
            m_depth = m_openElements;
            return true;
        }
    }
    m_ended = true;
    return false;
}

bool XmlPartReader::NextElement() {
    while (Next()) {
        if (AtStartTag()) return true;
    }
    return false;
}

// After the start tag of an element at depth 1, m_openElements is 2 and the walk goes on; its end
// tag comes back at depth 1 and gives false, already consumed. If the element was empty,
// m_openElements is still 1 and nothing is read.
bool XmlPartReader::NextWithin(int depth) { return m_openElements > depth && Next() && m_depth > depth; }

std::wstring XmlPartReader::Text() {
    if (auto text = Value()) return std::move(*text);
    throw std::runtime_error{"Could not get node value"};
}

std::wstring XmlPartReader::Attribute(const wchar_t* name) {
    if (!m_source->MoveToAttribute(name)) return {};
    return Value().value_or(L"");
}

void XmlPartReader::AddAttributePair(std::map<std::wstring, std::wstring>& map, const wchar_t* keyName,
                                     const wchar_t* valueName) {
    // Finding the value moves the source, which would end a view of the key, so both are copies.
    std::wstring key = Attribute(keyName);
    std::wstring value = Attribute(valueName);
    if (!key.empty() && !value.empty()) map.emplace(std::move(key), std::move(value));
}

std::optional<std::wstring> XmlPartReader::FindAttribute(std::wstring_view localName) {
    if (const auto value = FindAttributeView(localName)) return std::wstring{*value};
    return std::nullopt;
}

std::optional<std::wstring_view> XmlPartReader::FindAttributeView(std::wstring_view localName) {
    for (bool moved = m_source->MoveToFirstAttribute(); moved; moved = m_source->MoveToNextAttribute()) {
        if (AttributeIs(localName) && !m_source->IsDefault()) return ValueView();
    }
    return std::nullopt;
}

std::optional<std::wstring> XmlPartReader::FirstAttribute(std::wstring_view localName) {
    return m_source->MoveToFirstAttribute() && AttributeIs(localName) ? Value() : std::nullopt;
}

// Notes what the parser no longer tells once it has moved to an attribute.
void XmlPartReader::EnterTag() {
    const auto name = m_names == Names::kLocal ? m_source->LocalName() : m_source->QualifiedName();
    if (!name) throw std::runtime_error{"Could not get node name"};
    m_name.assign(*name);

    m_isEmpty = AtStartTag() && m_source->IsEmptyElement();
    // An end tag counts down before the depth is taken and a start tag counts up after it, which
    // gives both the same depth. An empty element is not counted, as no end tag would take it off
    // again.
    if (AtEndTag()) --m_openElements;
    m_depth = m_openElements;
    if (AtStartTag() && !m_isEmpty) ++m_openElements;
}

// A withheld name is nullopt and equals no `localName`.
bool XmlPartReader::AttributeIs(std::wstring_view localName) { return m_source->LocalName() == localName; }

std::optional<std::wstring> XmlPartReader::Value() {
    if (const auto value = ValueView()) return std::wstring{*value};
    return std::nullopt;
}

std::optional<std::wstring_view> XmlPartReader::ValueView() { return m_source->Value(); }

}  // namespace zav::ornivex::printer
