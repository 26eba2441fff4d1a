#pragma once

#include <string>
#include <utility>
#include <vector>

namespace zav::ornivex::printer {

class XmlLiteModule;

/// Finds the pages and the structure part of the first document of an unpacked package.
/// The three reads build on each other in their order; each is false when its part is missing or unusable.
class DocumentSequence {
public:
    DocumentSequence(const XmlLiteModule& xmlLite, std::wstring folder)
        : m_xmlLite{xmlLite}, m_folder{std::move(folder)} {}

    bool ReadSequence();
    bool ReadFixedDocument();
    bool ReadStructureRelationship();

    /// The files of the pages in their order. A page that lies outside the package has an empty path.
    const std::vector<std::wstring>& GetPagePaths() const { return m_pagePaths; }
    const std::wstring& GetStructurePath() const { return m_structurePath; }

private:
    /// The file of a part that the fixed document refers to.
    std::wstring ReferencedPath(const std::wstring& reference) const;

    const XmlLiteModule& m_xmlLite;
    std::wstring m_folder;
    std::wstring m_documentPart;
    std::vector<std::wstring> m_pagePaths;
    std::wstring m_structurePath;
};

}  // namespace zav::ornivex::printer
