#pragma once

#include <map>
#include <string>

#include "core/reading_watch.h"

namespace zav::ornivex::printer {

class XmlLiteModule;

/// What "[Content_Types].xml" says about the parts of a package. Names and extensions are case-sensitive.
class ContentTypes {
public:
    /// Throws like XmlPartReader; what was read until then stays.
    void Read(const XmlLiteModule& xmlLite, const std::wstring& path, const ReadingWatch& watch);

    /// The part's own type, else that of its extension, else empty.
    std::wstring GetContentType(const std::wstring& partName) const;

private:
    std::map<std::wstring, std::wstring> m_byPartName;
    std::map<std::wstring, std::wstring> m_byExtension;
};

}  // namespace zav::ornivex::printer
