/*
 * Adapts XmlLite's pull reader to the XmlNodeSource interface. The constructor opens the file as a
 * stream, creates a reader and joins the two, and throws when a step fails; from then on a failure
 * shows only as false or an empty optional. The methods share the reader's one position, so a name
 * or value belongs to the node or attribute that the last successful move reached.
 */
#include <wrl/client.h>

#include <stdexcept>

#include "system/xml_lite_module.h"
#include "xps/utf8_stream.h"
#include "xps/xml_node_source.h"

namespace zav::ornivex::printer {
namespace {

void Require(HRESULT result, const char* message) {
    if (FAILED(result)) throw std::runtime_error{message};
}

/// What one of the parser's getters of a name or value gives.
template <class Getter>
std::optional<std::wstring_view> ViewOf(Getter&& get) {
    const wchar_t* text = nullptr;
    UINT length = 0;
    // A refused name or value gives nullopt, while one of length 0 gives an empty view, so the two
    // stay distinct.
    if (FAILED(get(&text, &length))) return std::nullopt;
    return std::wstring_view{text, length};
}

/// Windows' parser over a file, fed through a Utf8Stream.
class XmlLiteNodeSource final : public XmlNodeSource {
public:
    XmlLiteNodeSource(const XmlLiteModule& xmlLite, const std::wstring& path) {
        Require(m_stream.Open(path), "Could not open XML file");
        Require(xmlLite.CreateReader(m_reader.GetAddressOf()), "Could not create XML reader");
        Require(m_reader->SetInput(&m_stream), "Could not set XML input");
    }

    bool Read(Node& node) override {
        XmlNodeType type = XmlNodeType_None;
        // The end of the input is S_FALSE, which SUCCEEDED would take for another node; only S_OK
        // brings one.
        if (m_reader->Read(&type) != S_OK) return false;
        // Comments, CDATA and the white space between tags all fall to kOther, which
        // XmlPartReader::Next passes over.
        node = type == XmlNodeType_Element      ? Node::kStartTag
               : type == XmlNodeType_EndElement ? Node::kEndTag
               : type == XmlNodeType_Text       ? Node::kText
                                                : Node::kOther;
        return true;
    }

    bool IsEmptyElement() override { return m_reader->IsEmptyElement(); }

    std::optional<std::wstring_view> LocalName() override {
        return ViewOf([&](const wchar_t** text, UINT* length) { return m_reader->GetLocalName(text, length); });
    }

    std::optional<std::wstring_view> QualifiedName() override {
        return ViewOf([&](const wchar_t** text, UINT* length) { return m_reader->GetQualifiedName(text, length); });
    }

    std::optional<std::wstring_view> Value() override {
        return ViewOf([&](const wchar_t** text, UINT* length) { return m_reader->GetValue(text, length); });
    }

    bool MoveToAttribute(const wchar_t* name) override {
        // S_FALSE, a success code, means that there is no such attribute. The two moves below
        // follow the same rule.
        return m_reader->MoveToAttributeByName(name, nullptr) == S_OK;
    }
    bool MoveToFirstAttribute() override { return m_reader->MoveToFirstAttribute() == S_OK; }
    bool MoveToNextAttribute() override { return m_reader->MoveToNextAttribute() == S_OK; }
    bool IsDefault() override { return m_reader->IsDefault(); }

private:
    // Members are destroyed in reverse order, so this must stay declared ahead of m_reader.
    Utf8Stream m_stream;  ///< Outlives the reader, which does not count its references.
    Microsoft::WRL::ComPtr<IXmlReader> m_reader;
};

}  // namespace

std::unique_ptr<XmlNodeSource> OpenXmlPart(const XmlLiteModule& xmlLite, const std::wstring& path) {
    return std::make_unique<XmlLiteNodeSource>(xmlLite, path);
}

}  // namespace zav::ornivex::printer
