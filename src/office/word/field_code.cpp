#include "office/word/field_code.h"

#include "core/text.h"

namespace zav::ornivex::printer {
namespace {

constexpr std::wstring_view kHyperlinkKeyword = L"HYPERLINK";
constexpr std::wstring_view kLocationSwitches = L"lL";
constexpr std::wstring_view kSwitchesWithArgument = L"lLoOtT";
constexpr std::wstring_view kSwitches = L"lLoOtTmMnN";
constexpr std::wstring_view kEscapable = L"\"\\ ";
constexpr std::size_t kLongestScheme = 9;

bool IsOneOf(wchar_t character, std::wstring_view set) { return set.find(character) != set.npos; }

bool StartsWithSwitch(std::wstring_view rest) {
    return rest.size() >= 2 && rest[0] == L'\\' && IsOneOf(rest[1], kSwitches);
}

wchar_t TakeFirst(std::wstring_view& rest) {
    const wchar_t first = rest.front();
    rest.remove_prefix(1);
    return first;
}

// A backslash is dropped, whether or not it escapes anything.
void TakeCharacter(std::wstring_view& rest, std::wstring& token) {
    const wchar_t first = TakeFirst(rest);
    if (first != L'\\') {
        token += first;
    } else if (!rest.empty() && IsOneOf(rest.front(), kEscapable)) {
        token += TakeFirst(rest);
    }
}

std::wstring TakeToken(std::wstring_view& rest) {
    std::wstring token;
    if (rest.starts_with(L'"')) {
        TakeFirst(rest);
        while (!rest.empty() && rest.front() != L'"') TakeCharacter(rest, token);
        if (!rest.empty()) TakeFirst(rest);
    } else {
        while (!rest.empty() && !IsOneOf(rest.front(), L"\" ") && !StartsWithSwitch(rest)) TakeCharacter(rest, token);
    }
    return token;
}

}  // namespace

std::optional<HyperlinkTarget> ParseHyperlinkFieldCode(std::wstring_view code) {
    std::wstring_view rest = TrimBlanks(code);
    if (!rest.starts_with(kHyperlinkKeyword)) return std::nullopt;
    rest.remove_prefix(std::min(rest.size(), kHyperlinkKeyword.size() + 1));

    std::optional<std::wstring> address, location;
    wchar_t lastSwitch = L'\0';
    while (!rest.empty()) {
        if (rest.front() == L' ') {
            rest.remove_prefix(1);
        } else if (StartsWithSwitch(rest)) {
            lastSwitch = rest[1];
            rest.remove_prefix(2);
        } else {
            const std::wstring token = TakeToken(rest);
            if (IsOneOf(lastSwitch, kLocationSwitches)) location = token;
            if (!IsOneOf(lastSwitch, kSwitchesWithArgument) && !address) address = token;
            lastSwitch = L'\0';
        }
    }
    if (location && !address) return HyperlinkTarget{*location, true};
    return HyperlinkTarget{address.value_or(L"")};
}

bool IsRelativeAddress(std::wstring_view address) {
    const std::size_t schemeLength = address.find(L"://");
    return schemeLength == 0 || schemeLength > kLongestScheme;
}

std::wstring_view FirstFieldArgument(std::wstring_view code) {
    const std::size_t blank = code.find(L' ');
    if (blank == code.npos) return {};
    code.remove_prefix(blank + 1);
    return code.substr(0, code.find(L' '));
}

}  // namespace zav::ornivex::printer
