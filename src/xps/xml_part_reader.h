#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/reading_watch.h"
#include "xps/xml_node_source.h"

namespace zav::ornivex::printer {

/// Walks the start tags, end tags and texts of an XML part. Damage ends the walk quietly, like the end of the part.
/// Throws std::runtime_error when the part cannot be opened or the parser withholds a name or a text, and
/// ReadingAbandoned as `watch` does: it looks at the watch at every node that the parser reads, so that no walk,
/// however much of the part it passes over, outlasts the conversion.
/// The nodes come from OpenXmlPart, so that the walks themselves need no Windows header.
class XmlPartReader {
public:
    /// Which of an element's names Name() gives.
    enum class Names { kLocal, kQualified };

    XmlPartReader(const XmlLiteModule& xmlLite, const std::wstring& path, Names names, ReadingWatch watch);
    XmlPartReader(const XmlPartReader&) = delete;
    XmlPartReader& operator=(const XmlPartReader&) = delete;

    /// Moves to the next start tag, end tag or text.
    bool Next();
    /// Moves to the next start tag.
    bool NextElement();
    /// Like Next(), but false from the end of the element that was at `depth` on, and at once when that was empty.
    bool NextWithin(int depth);

    bool AtStartTag() const { return m_node == Node::kStartTag; }
    bool AtEndTag() const { return m_node == Node::kEndTag; }
    bool AtText() const { return m_node == Node::kText; }
    /// At a start tag that no end tag will follow.
    bool IsEmptyElement() const { return m_isEmpty; }
    /// How many elements enclose the node.
    int Depth() const { return m_depth; }
    std::wstring_view Name() const { return m_name; }
    std::wstring Text();

    /// The value of the start tag's attribute of that name and no namespace; empty when it has none.
    std::wstring Attribute(const wchar_t* name);
    /// Enters the values of two such attributes in `map`, unless one is empty or the key is there already.
    void AddAttributePair(std::map<std::wstring, std::wstring>& map, const wchar_t* keyName, const wchar_t* valueName);
    /// The value of the start tag's first attribute of that local name.
    std::optional<std::wstring> FindAttribute(std::wstring_view localName);
    /// The same without a copy, for a value that may be as large as the part: it is valid until the reader moves on,
    /// to another node or attribute.
    std::optional<std::wstring_view> FindAttributeView(std::wstring_view localName);
    /// The same, but only when that attribute comes first.
    std::optional<std::wstring> FirstAttribute(std::wstring_view localName);

private:
    using Node = XmlNodeSource::Node;

    void EnterTag();
    bool AttributeIs(std::wstring_view localName);
    std::optional<std::wstring> Value();
    std::optional<std::wstring_view> ValueView();

    std::unique_ptr<XmlNodeSource> m_source;
    Names m_names;
    ReadingWatch m_watch;
    Node m_node = Node::kOther;
    std::wstring m_name;
    bool m_isEmpty = false;
    bool m_ended = false;
    int m_depth = 0;
    int m_openElements = 0;
};

}  // namespace zav::ornivex::printer
