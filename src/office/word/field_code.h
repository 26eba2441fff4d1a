#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zav::ornivex::printer {

struct HyperlinkTarget {
    std::wstring text;
    /// `text` names a place in the document, not an address.
    bool isLocation = false;

    bool operator==(const HyperlinkTarget&) const = default;
};

/// Where a HYPERLINK field leads; none for the code of any other field. An address wins over a location.
std::optional<HyperlinkTarget> ParseHyperlinkFieldCode(std::wstring_view code);

/// True unless the address begins with a scheme of one to nine characters and "://".
bool IsRelativeAddress(std::wstring_view address);

/// What stands between the first and the second blank of a trimmed field code: the bookmark of a REF field.
std::wstring_view FirstFieldArgument(std::wstring_view code);

}  // namespace zav::ornivex::printer
