/*
 * Walks from the package's root relationships to the sequence part, from there to the first
 * document, and on to its pages and structure part, resolving each name against the part that
 * mentions it. ReadSequence stores m_documentPart, from which both other reads start, so it has to
 * succeed first.
 */
#include "xps/document_sequence.h"

#include <stdexcept>
#include <unordered_map>

#include "core/errors.h"
#include "system/files.h"
#include "xps/part_failures.h"
#include "xps/part_names.h"
#include "xps/relationships.h"
#include "xps/xml_part_reader.h"

namespace zav::ornivex::printer {
namespace {

constexpr wchar_t kSequenceRelationship[] = L"http://schemas.microsoft.com/xps/2005/06/fixedrepresentation";
constexpr wchar_t kStructureRelationship[] = L"http://schemas.microsoft.com/xps/2005/06/documentstructure";

/// The part that holds the relationships of `part`.
std::wstring RelationshipsPartOf(const std::wstring& part) {
    // Without a slash, rfind gives npos and adding one wraps to 0, so a bare name works too.
    // "/Docs/1/a.fdoc" becomes "/Docs/1/_rels/a.fdoc.rels".
    const std::size_t name = part.rfind(L'/') + 1;
    return part.substr(0, name) + L"_rels/" + part.substr(name) + L".rels";
}

}  // namespace

bool DocumentSequence::ReadSequence() try {
    const std::wstring sequencePart = FindSequencePart();
    XmlPartReader xml{m_xmlLite, PartFilePath(m_folder, sequencePart), XmlPartReader::Names::kLocal, m_watch};
    if (!xml.NextElement() || xml.Name() != L"FixedDocumentSequence") return false;
    while (xml.NextElement()) {
        if (xml.Name() != L"DocumentReference") continue;
        const auto source = xml.FindAttribute(L"Source");
        if (source) m_documentPart = ResolveReference(sequencePart, *source);
        // The first DocumentReference decides: if it has no Source, the read fails even when a
        // later one has.
        return source.has_value();
    }
    return false;
} catch (const std::runtime_error&) {
    return false;
}

// When a read error makes this false, the pages found until then stay in both lists.
bool DocumentSequence::ReadFixedDocument() try {
    XmlPartReader xml{m_xmlLite, PartFilePath(m_folder, m_documentPart), XmlPartReader::Names::kLocal, m_watch};
    if (!xml.NextElement() || xml.Name() != L"FixedDocument") return false;
    // A document may name one page many times; each costs a number, and its part is read once.
    std::unordered_map<std::wstring, std::uint32_t> known;
    while (xml.NextElement()) {
        if (xml.Name() != L"PageContent") continue;
        const auto source = xml.FindAttribute(L"Source");
        if (!source) continue;
        // The size is taken before the insertion, so a new part gets the index that it is about to
        // have in m_pageParts. Sources a, b, a give the parts a, b and the pages 0, 1, 0.
        const auto [place, added] =
            known.try_emplace(ResolveReference(m_documentPart, *source), static_cast<std::uint32_t>(known.size()));
        if (added) m_pageParts.push_back(place->first);
        m_pages.push_back(place->second);
    }
    return true;
} catch (const std::runtime_error&) {
    return false;
}

bool DocumentSequence::ReadStructureRelationship() {
    return ValueIfReadable(false, [&] {
        const auto relationships =
            Relationships::Read(m_xmlLite, PartFilePath(m_folder, RelationshipsPartOf(m_documentPart)), m_watch);
        const std::wstring target = relationships.GetTarget(kStructureRelationship);
        if (!target.empty()) m_structurePath = PartFilePath(m_folder, ResolveReference(m_documentPart, target));
        return !m_structurePath.empty();
    });
}

// Print drivers name the sequence as they like; older readers knew only two names.
std::wstring DocumentSequence::FindSequencePart() const {
    const std::wstring named = ValueIfReadable(std::wstring{}, [&] {
        const auto relationships = Relationships::Read(m_xmlLite, PartFilePath(m_folder, L"_rels/.rels"), m_watch);
        return ResolveReference(L"/", relationships.GetTarget(kSequenceRelationship));
    });
    for (const std::wstring& candidate : {named, std::wstring{L"/FixedDocSeq.fdseq"}}) {
        // A relationship that points to a file that does not exist falls through to the fixed
        // names.
        if (!candidate.empty() && FileExists(PartFilePath(m_folder, candidate))) return candidate;
    }
    // Returned without a check; if this file is missing too, ReadSequence finds out on opening it
    // and gives false.
    return L"/FixedDocumentSequence.fdseq";
}

}  // namespace zav::ornivex::printer
