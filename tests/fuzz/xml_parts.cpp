/*
 * Looks a part up by path in the module's map; the source returned counts into that module, which
 * must outlive it.
 */
#include "xml_parts.h"

#include <stdexcept>

#include "xml_tokenizer.h"

namespace zav::ornivex::printer {

std::unique_ptr<XmlNodeSource> OpenXmlPart(const XmlLiteModule& xmlLite, const std::wstring& path) {
    const auto file = xmlLite.files.find(path);
    if (file == xmlLite.files.end()) throw std::runtime_error{"Could not open XML file"};
    return std::make_unique<test::XmlTokenizer>(file->second, xmlLite.nodes);
}

}  // namespace zav::ornivex::printer
