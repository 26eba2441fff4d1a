#pragma once

#include <map>
#include <string>
#include <string_view>

namespace zav::ornivex::printer {

/// The level of each heading style, by the style's name. Level 0 marks no heading.
using HeadingStyleMap = std::map<std::wstring, long>;

/// Reads "name|level|name|level" up to the first incomplete pair. A name keeps the first level that it is given.
HeadingStyleMap ParseBookmarkDepth(std::wstring_view text);

}  // namespace zav::ornivex::printer
