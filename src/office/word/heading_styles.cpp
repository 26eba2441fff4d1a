#include "office/word/heading_styles.h"

#include <cwchar>

#include "core/text.h"

namespace zav::ornivex::printer {
namespace {

std::wstring TakeItem(std::wstring_view& rest) {
    const std::wstring_view item = rest.substr(0, rest.find(L'|'));
    rest.remove_prefix(std::min(rest.size(), item.size() + 1));
    return std::wstring{TrimBlanks(item)};
}

}  // namespace

HeadingStyleMap ParseBookmarkDepth(std::wstring_view text) {
    HeadingStyleMap styles;
    for (;;) {
        const std::wstring name = TakeItem(text);
        const std::wstring level = TakeItem(text);
        if (name.empty() || level.empty()) return styles;
        styles.try_emplace(name, std::wcstol(level.c_str(), nullptr, 10));
    }
}

}  // namespace zav::ornivex::printer
