#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace zav::ornivex::printer {

class XmlLiteModule;

/// The nodes of an XML part as a pull parser hands them out, and the attributes of its start tags. Views are valid
/// until the source moves on, to another node or attribute.
class XmlNodeSource {
public:
    enum class Node { kStartTag, kEndTag, kText, kOther };

    virtual ~XmlNodeSource() = default;

    /// Moves to the next node, back from any attribute; false at the end of the part and at the first damage.
    virtual bool Read(Node& node) = 0;
    /// At a start tag that no end tag will follow.
    virtual bool IsEmptyElement() = 0;

    /// The names and the value of the node or attribute that the source is at; none when the parser withholds them.
    virtual std::optional<std::wstring_view> LocalName() = 0;
    virtual std::optional<std::wstring_view> QualifiedName() = 0;
    virtual std::optional<std::wstring_view> Value() = 0;

    /// Moves to the start tag's attribute of that name and no namespace.
    virtual bool MoveToAttribute(const wchar_t* name) = 0;
    virtual bool MoveToFirstAttribute() = 0;
    virtual bool MoveToNextAttribute() = 0;
    /// At an attribute that the document type supplies rather than the tag.
    virtual bool IsDefault() = 0;
};

/// The nodes of the XML file at `path`. Throws std::runtime_error when it cannot be opened or read as XML.
std::unique_ptr<XmlNodeSource> OpenXmlPart(const XmlLiteModule& xmlLite, const std::wstring& path);

}  // namespace zav::ornivex::printer
