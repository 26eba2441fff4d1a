#pragma once

#include <string>

#include "core/reading_watch.h"

namespace zav::ornivex::printer {

class XmlLiteModule;

/// The document properties of a package; each is empty when the package does not give it.
struct CoreProperties {
    /// Throws like XmlPartReader.
    static CoreProperties Read(const XmlLiteModule& xmlLite, const std::wstring& path, const ReadingWatch& watch);

    std::wstring creator;
    std::wstring title;
    std::wstring subject;
    std::wstring keywords;
    std::wstring description;
};

}  // namespace zav::ornivex::printer
