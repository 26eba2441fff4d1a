#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zav::ornivex::printer {

class XmlLiteModule;

struct OutlineEntry {
    std::int32_t level;
    std::wstring description;
    std::wstring target;
};

/// The complete outline entries of a document structure part, in their order.
struct DocumentOutline {
    /// Throws like XmlPartReader.
    static DocumentOutline Read(const XmlLiteModule& xmlLite, const std::wstring& path);

    std::vector<OutlineEntry> entries;
};

}  // namespace zav::ornivex::printer
