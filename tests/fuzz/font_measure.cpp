// In this build a package's fonts are measured without their bytes: an obfuscated font part gives every unit of text
// half an em, and any other part is refused, as a font that cannot be measured is.
#include <stdexcept>

#include "xps/font_cache.h"

namespace zav::ornivex::printer {

TextExtent FontCache::Measure(std::wstring_view text, const std::wstring& fontPart, double emSize) {
    if (!fontPart.ends_with(L".odttf")) throw std::runtime_error{"Font not obfuscated"};
    return {0.5 * static_cast<double>(text.size()) * emSize, 1.2 * emSize, -0.2 * emSize};
}

}  // namespace zav::ornivex::printer
