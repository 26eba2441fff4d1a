#include "xps/document_sequence.h"

#include <stdexcept>

#include "system/files.h"
#include "xps/part_names.h"
#include "xps/relationships.h"
#include "xps/xml_part_reader.h"

namespace zav::ornivex::printer {
namespace {

constexpr wchar_t kStructureRelationship[] = L"http://schemas.microsoft.com/xps/2005/06/documentstructure";

}  // namespace

bool DocumentSequence::ReadSequence() try {
    std::wstring path = PartFilePath(m_folder, L"FixedDocSeq.fdseq");
    if (!FileExists(path)) path = PartFilePath(m_folder, L"FixedDocumentSequence.fdseq");

    XmlPartReader xml{m_xmlLite, path, XmlPartReader::Names::kLocal};
    if (!xml.NextElement() || xml.Name() != L"FixedDocumentSequence") return false;
    while (xml.NextElement()) {
        if (xml.Name() != L"DocumentReference") continue;
        const auto source = xml.FindAttribute(L"Source");
        m_documentPart = source.value_or(L"");
        return source.has_value();
    }
    return false;
} catch (const std::runtime_error&) {
    return false;
}

bool DocumentSequence::ReadFixedDocument() try {
    XmlPartReader xml{m_xmlLite, PartFilePath(m_folder, m_documentPart), XmlPartReader::Names::kLocal};
    if (!xml.NextElement() || xml.Name() != L"FixedDocument") return false;
    while (xml.NextElement()) {
        if (xml.Name() != L"PageContent") continue;
        if (const auto source = xml.FindAttribute(L"Source")) m_pagePaths.push_back(ReferencedPath(*source));
    }
    return true;
} catch (const std::runtime_error&) {
    return false;
}

bool DocumentSequence::ReadStructureRelationship() try {
    const auto relationships = Relationships::Read(m_xmlLite, ReferencedPath(L"_rels/FixedDoc.fdoc.rels"));
    const std::wstring target = relationships.GetTarget(kStructureRelationship);
    if (!target.empty()) m_structurePath = ReferencedPath(target);
    return !m_structurePath.empty();
} catch (const std::exception&) {
    return false;
}

std::wstring DocumentSequence::ReferencedPath(const std::wstring& reference) const {
    return PartFilePath(m_folder, ResolveReference(m_documentPart, reference));
}

}  // namespace zav::ornivex::printer
