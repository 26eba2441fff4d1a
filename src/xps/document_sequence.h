#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/reading_watch.h"

namespace zav::ornivex::printer {

class XmlLiteModule;

/// Finds the pages and the structure part of the first document of an unpacked package, through the package's own
/// relationships where it has them. A name within a part counts from that part's folder.
/// The three reads build on each other in their order; each is false when its part is missing or unusable.
class DocumentSequence {
public:
    /// `watch` must outlive the object.
    DocumentSequence(const XmlLiteModule& xmlLite, std::wstring folder, const ReadingWatch& watch)
        : m_xmlLite{xmlLite}, m_folder{std::move(folder)}, m_watch{watch} {}

    bool ReadSequence();
    bool ReadFixedDocument();
    bool ReadStructureRelationship();

    /// The parts of the pages, each once, in the order in which the document first names them. A page that lies
    /// outside the package has an empty name.
    const std::vector<std::wstring>& GetPageParts() const { return m_pageParts; }
    /// The pages in their order, each as its place in GetPageParts().
    const std::vector<std::uint32_t>& GetPages() const { return m_pages; }
    const std::wstring& GetStructurePath() const { return m_structurePath; }

private:
    std::wstring FindSequencePart() const;

    const XmlLiteModule& m_xmlLite;
    std::wstring m_folder;
    const ReadingWatch& m_watch;
    std::wstring m_documentPart;
    std::vector<std::wstring> m_pageParts;
    std::vector<std::uint32_t> m_pages;
    std::wstring m_structurePath;
};

}  // namespace zav::ornivex::printer
