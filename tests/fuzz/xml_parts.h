#pragma once

#include <cstddef>
#include <map>
#include <string>

namespace zav::ornivex::printer {

/// In this build the parser's module is the set of XML files in memory, by their paths, that OpenXmlPart reads with
/// the XmlTokenizer.
class XmlLiteModule {
public:
    std::map<std::wstring, std::string> files;
    /// The nodes that the tokenizers have handed out.
    mutable std::size_t nodes = 0;
};

}  // namespace zav::ornivex::printer
