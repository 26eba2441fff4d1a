#include "xps/font_cache.h"

#include <cmath>
#include <stdexcept>

#include "system/files.h"
#include "xps/content_types.h"
#include "xps/font_obfuscation.h"
#include "xps/part_names.h"

namespace zav::ornivex::printer {
namespace {

constexpr std::wstring_view kObfuscatedFontType = L"application/vnd.ms-package.obfuscated-opentype";

std::vector<std::uint8_t> ReadObfuscatedFont(const std::wstring& path) {
    auto bytes = ReadFileBytes(path);
    if (!bytes) throw std::runtime_error{"Font file could not be opened"};
    DeobfuscateFont(path, *bytes);
    return std::move(*bytes);
}

}  // namespace

// The files do not change while the package is read, so a font that failed once would fail again.
FontCache::LoadedFont FontCache::LoadFont(const std::wstring& path) {
    try {
        return {std::make_unique<FontEntry>(path), {}};
    } catch (const std::runtime_error& error) {
        return {nullptr, error.what()};
    }
}

FontEntry::FontEntry(const std::wstring& path) : m_bytes{ReadObfuscatedFont(path)}, m_font{m_bytes}, m_mapper{m_font} {}

TextExtent FontEntry::Measure(std::wstring_view text, double emSize) {
    const std::vector<std::uint32_t> glyphs = m_mapper.Map(text);
    const TT::HorizontalMetrics metrics = m_font.GetHorizontalMetrics();
    double thousandths = 0;
    for (const std::uint32_t glyph : glyphs) thousandths += metrics.GetAdvanceWidth(glyph);

    const auto [ascent, descent] = m_font.GetAscentDescent();
    return {thousandths * emSize / 1000, (ascent + std::abs(descent)) * emSize, descent * emSize};
}

TextExtent FontCache::Measure(std::wstring_view text, const std::wstring& fontUri, double emSize) {
    if (fontUri.empty()) throw std::runtime_error{"FontUri empty"};
    return Load(fontUri).Measure(text, emSize);
}

FontEntry& FontCache::Load(const std::wstring& fontUri) {
    auto named = m_byUri.find(fontUri);
    if (named == m_byUri.end()) named = m_byUri.emplace(fontUri, &Resolve(fontUri)).first;
    const LoadedFont& loaded = *named->second;
    if (!loaded.entry) throw std::runtime_error{loaded.error};
    return *loaded.entry;
}

const FontCache::LoadedFont& FontCache::Resolve(const std::wstring& fontUri) {
    if (m_contentTypes.GetContentType(fontUri) != kObfuscatedFontType)
        throw std::runtime_error{"Font content type unknown or unsupported"};
    if (m_folder.empty()) throw std::runtime_error{"UnzippedPath empty"};

    const std::wstring path = PartFilePath(m_folder, fontUri);
    auto found = m_fonts.find(path);
    if (found == m_fonts.end()) found = m_fonts.emplace(path, LoadFont(path)).first;
    return found->second;
}

}  // namespace zav::ornivex::printer
