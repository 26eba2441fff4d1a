#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/reading_watch.h"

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
    static DocumentOutline Read(const XmlLiteModule& xmlLite, const std::wstring& path, const ReadingWatch& watch);

    std::vector<OutlineEntry> entries;
};

}  // namespace zav::ornivex::printer
