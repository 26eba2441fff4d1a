#include "xps/part_names.h"

#include <algorithm>

#include "core/text.h"

namespace zav::ornivex::printer {
namespace {

constexpr std::wstring_view kSeparators = L"\\/";

bool StartsWithSeparator(std::wstring_view text) { return text.starts_with(L'\\') || text.starts_with(L'/'); }

/// How many characters one round of sanitising drops from the start of `name`.
std::size_t UnsafePrefixLength(std::wstring_view name) {
    if (name.size() >= 2 && name[1] == L':') return 2;
    if (StartsWithSeparator(name)) return 1;
    if (name.starts_with(L"..") && StartsWithSeparator(name.substr(2))) return 3;
    for (const std::wstring_view step : {L"\\..\\", L"\\../", L"/../", L"/..\\"}) {
        if (const std::size_t position = name.find(step); position != name.npos) return position + step.size();
    }
    return 0;
}

/// Windows knows its devices in every folder, in any case and with any extension.
bool IsDeviceName(std::wstring_view name) {
    std::wstring stem{TrimBlanks(name.substr(0, name.find(L'.')))};
    for (wchar_t& character : stem) {
        if (character >= L'a' && character <= L'z') character -= L'a' - L'A';
    }
    if (stem.size() == 4 && (stem.starts_with(L"COM") || stem.starts_with(L"LPT")))
        return Contains(L"0123456789\u00B9\u00B2\u00B3", stem.substr(3));
    constexpr std::wstring_view kDevices[] = {L"AUX", L"CON", L"CONIN$", L"CONOUT$", L"NUL", L"PRN"};
    return std::ranges::count(kDevices, stem) > 0;
}

bool IsOrdinaryName(std::wstring_view name) {
    // Windows drops trailing dots and blanks, which would turn ".. " into a step upwards.
    return !name.ends_with(L'.') && !name.ends_with(L' ') && name.find_first_of(L"<>:\"|?*") == name.npos &&
           std::ranges::none_of(name, [](wchar_t character) { return character < L' '; }) && !IsDeviceName(name);
}

/// The segments of `name` after `separator` each, with the steps to the same folder and to the parent taken. Empty when
/// the name is empty, leaves its root or has a segment that is no ordinary name.
std::wstring PartName(std::wstring_view name, wchar_t separator) {
    std::wstring below;
    while (!name.empty()) {
        const std::wstring_view segment = name.substr(0, name.find_first_of(kSeparators));
        name.remove_prefix(std::min(segment.size() + 1, name.size()));
        if (segment.empty() || segment == L".") continue;
        if (segment == L".." && !below.empty()) {
            below.erase(below.rfind(separator));
        } else if (IsOrdinaryName(segment)) {
            below.append(1, separator).append(segment);
        } else {
            return {};
        }
    }
    return below;
}

}  // namespace

std::wstring SanitizeEntryName(std::wstring_view name) {
    while (const std::size_t length = UnsafePrefixLength(name)) name.remove_prefix(length);
    return std::wstring{name};
}

std::wstring ResolveReference(std::wstring_view referrer, std::wstring_view reference) {
    const std::wstring_view folder =
        StartsWithSeparator(reference) ? L"" : referrer.substr(0, referrer.find_last_of(kSeparators) + 1);
    return PartName(std::wstring{folder}.append(reference), L'/');
}

std::wstring PartFilePath(std::wstring_view folder, std::wstring_view partName) {
    const std::wstring below = PartName(partName, L'\\');
    return folder.empty() || below.empty() ? std::wstring{} : std::wstring{folder}.append(below, 1);
}

}  // namespace zav::ornivex::printer
