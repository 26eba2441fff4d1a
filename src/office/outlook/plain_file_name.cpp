#include "office/outlook/plain_file_name.h"

#include <algorithm>

#include "core/text.h"

namespace zav::ornivex::printer {
namespace {

constexpr std::wstring_view kDevices[] = {L"CON", L"PRN", L"AUX", L"NUL", L"CONIN$", L"CONOUT$"};
constexpr std::wstring_view kNumberedDevices[] = {L"COM", L"LPT"};

bool IsForbidden(wchar_t character) { return character < L' ' || Contains(L"<>:\"|?*", {&character, 1}); }

// Windows takes these names for devices in any folder and with any extension.
bool IsDevice(std::wstring_view name) {
    std::wstring stem{TrimBlanks(name.substr(0, name.find(L'.')))};
    for (wchar_t& character : stem) {
        if (character >= L'a' && character <= L'z') character -= L'a' - L'A';
    }
    const bool numbered = stem.size() == 4 && Contains(L"0123456789¹²³", stem.substr(3));
    return numbered ? std::ranges::count(kNumberedDevices, stem.substr(0, 3)) : std::ranges::count(kDevices, stem);
}

}  // namespace

std::wstring PlainFileName(std::wstring_view name) {
    std::wstring plain{name.substr(name.find_last_of(L"\\/") + 1)};
    std::ranges::replace_if(plain, IsForbidden, L'_');
    // Windows drops these from the end of a name. Nothing remains of "." and "..".
    plain.erase(plain.find_last_not_of(L". ") + 1);
    return IsDevice(plain) ? L'_' + plain : plain;
}

}  // namespace zav::ornivex::printer
