#include "xps/xml_part_reader.h"

#include <stdexcept>
#include <utility>

namespace zav::ornivex::printer {
namespace {

void Require(HRESULT result, const char* message) {
    if (FAILED(result)) throw std::runtime_error{message};
}

}  // namespace

XmlPartReader::XmlPartReader(const XmlLiteModule& xmlLite, const std::wstring& path, Names names, ReadingWatch watch)
    : m_names{names}, m_watch{std::move(watch)} {
    Require(m_stream.Open(path), "Could not open XML file");
    Require(xmlLite.CreateReader(m_reader.GetAddressOf()), "Could not create XML reader");
    Require(m_reader->SetInput(&m_stream), "Could not set XML input");
}

bool XmlPartReader::Next() {
    while (!m_ended && m_reader->Read(&m_type) == S_OK) {
        m_watch.Check();
        if (AtStartTag() || AtEndTag()) {
            EnterTag();
            return true;
        }
        if (AtText()) {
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

bool XmlPartReader::NextWithin(int depth) { return m_openElements > depth && Next() && m_depth > depth; }

std::wstring XmlPartReader::Text() {
    if (auto text = Value()) return std::move(*text);
    throw std::runtime_error{"Could not get node value"};
}

std::wstring XmlPartReader::Attribute(const wchar_t* name) {
    if (m_reader->MoveToAttributeByName(name, nullptr) != S_OK) return {};
    return Value().value_or(L"");
}

void XmlPartReader::AddAttributePair(std::map<std::wstring, std::wstring>& map, const wchar_t* keyName,
                                     const wchar_t* valueName) {
    std::wstring key = Attribute(keyName);
    std::wstring value = Attribute(valueName);
    if (!key.empty() && !value.empty()) map.emplace(std::move(key), std::move(value));
}

std::optional<std::wstring> XmlPartReader::FindAttribute(std::wstring_view localName) {
    if (const auto value = FindAttributeView(localName)) return std::wstring{*value};
    return std::nullopt;
}

std::optional<std::wstring_view> XmlPartReader::FindAttributeView(std::wstring_view localName) {
    for (HRESULT moved = m_reader->MoveToFirstAttribute(); moved == S_OK; moved = m_reader->MoveToNextAttribute()) {
        if (AttributeIs(localName) && !m_reader->IsDefault()) return ValueView();
    }
    return std::nullopt;
}

std::optional<std::wstring> XmlPartReader::FirstAttribute(std::wstring_view localName) {
    return m_reader->MoveToFirstAttribute() == S_OK && AttributeIs(localName) ? Value() : std::nullopt;
}

// Notes what the parser no longer tells once it has moved to an attribute.
void XmlPartReader::EnterTag() {
    const wchar_t* name = nullptr;
    UINT length = 0;
    Require(
        m_names == Names::kLocal ? m_reader->GetLocalName(&name, &length) : m_reader->GetQualifiedName(&name, &length),
        "Could not get node name");
    m_name.assign(name, length);

    m_isEmpty = AtStartTag() && m_reader->IsEmptyElement();
    if (AtEndTag()) --m_openElements;
    m_depth = m_openElements;
    if (AtStartTag() && !m_isEmpty) ++m_openElements;
}

bool XmlPartReader::AttributeIs(std::wstring_view localName) {
    const wchar_t* name = nullptr;
    UINT length = 0;
    return SUCCEEDED(m_reader->GetLocalName(&name, &length)) && std::wstring_view{name, length} == localName;
}

std::optional<std::wstring> XmlPartReader::Value() {
    if (const auto value = ValueView()) return std::wstring{*value};
    return std::nullopt;
}

std::optional<std::wstring_view> XmlPartReader::ValueView() {
    const wchar_t* value = nullptr;
    UINT length = 0;
    if (FAILED(m_reader->GetValue(&value, &length))) return std::nullopt;
    return std::wstring_view{value, length};
}

}  // namespace zav::ornivex::printer
