#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "xps/xml_node_source.h"

namespace zav::ornivex::printer::test {

/// A small XML pull tokenizer in place of Windows' parser: start tags with their attributes, empty elements, end tags
/// and texts, with comments, processing instructions, CDATA sections and blank texts handed out as other nodes.
/// It refuses what a walk's course depends on being sound (names, quoting, references, nesting, a single root) and
/// ends at the first damage, as the parser does; it takes no notice of namespace declarations or a document type.
class XmlTokenizer final : public XmlNodeSource {
public:
    /// `utf8` must outlive the tokenizer; `nodes` counts the nodes handed out.
    XmlTokenizer(std::string_view utf8, std::size_t& nodes);

    bool Read(Node& node) override;
    bool IsEmptyElement() override { return m_node == Node::kStartTag && m_empty; }
    std::optional<std::wstring_view> LocalName() override;
    std::optional<std::wstring_view> QualifiedName() override;
    std::optional<std::wstring_view> Value() override;
    bool MoveToAttribute(const wchar_t* name) override;
    bool MoveToFirstAttribute() override;
    bool MoveToNextAttribute() override;
    bool IsDefault() override { return false; }

private:
    struct Attribute {
        std::wstring name;
        std::wstring value;
    };

    bool Markup(Node& node);
    bool StartTag(Node& node);
    bool EndTag(Node& node);
    bool Text(Node& node);
    bool Skip(std::wstring_view opening, std::wstring_view closing);
    bool TakeName(std::wstring& name);
    bool TakeReference(std::wstring& into);
    void SkipBlanks();
    bool Fail();

    std::wstring m_units;  ///< The part as UTF-16, up to its first byte that is not sound UTF-8.
    std::size_t m_at = 0;
    std::size_t& m_nodes;
    bool m_done = false;
    bool m_rootClosed = false;
    std::vector<std::wstring> m_open;

    Node m_node = Node::kOther;
    std::wstring m_name;
    std::wstring m_value;
    bool m_empty = false;
    std::vector<Attribute> m_attributes;
    std::size_t m_attribute = 0;  ///< The attribute that the tokenizer is at, from 1; 0 at the node.
};

}  // namespace zav::ornivex::printer::test
