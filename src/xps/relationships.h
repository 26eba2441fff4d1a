#pragma once

#include <map>
#include <string>

#include "core/reading_watch.h"

namespace zav::ornivex::printer {

class XmlLiteModule;

/// The first target of each relationship type in a ".rels" part.
class Relationships {
public:
    /// Throws like XmlPartReader.
    static Relationships Read(const XmlLiteModule& xmlLite, const std::wstring& path, const ReadingWatch& watch);

    /// Empty when there is no relationship of that type.
    std::wstring GetTarget(const std::wstring& type) const;

private:
    std::map<std::wstring, std::wstring> m_targets;
};

}  // namespace zav::ornivex::printer
