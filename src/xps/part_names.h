#pragma once

#include <string>
#include <string_view>

namespace zav::ornivex::printer {

/// A zip entry's name without drive, leading separators and whatever comes before a step to a parent folder.
std::wstring SanitizeEntryName(std::wstring_view name);

/// The name of the part that a Source or Target within the part `referrer` stands for, in the form "/a/b" that
/// content types use. Empty when it would leave the package.
std::wstring ResolveReference(std::wstring_view referrer, std::wstring_view reference);

/// The file of a part below `folder`, which ends in a separator. Every name from a package becomes a path here and
/// nowhere else. Empty, so that the part counts as missing, when `folder` is empty or the name would reach anything but
/// an ordinary file below it: a place outside, a device or an alternate data stream.
std::wstring PartFilePath(std::wstring_view folder, std::wstring_view partName);

}  // namespace zav::ornivex::printer
