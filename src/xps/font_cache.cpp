/*
 * Measures text in embedded fonts and keeps the loaded ones within a byte limit. A part name leads
 * through m_byName to a record in m_fonts, keyed by file path, and the file is read only when that
 * record has neither an entry nor an error. Records are never erased, only their entries, so the
 * pointers in m_byName stay valid.
 */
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
    auto bytes = ReadFontPart(path);
    if (!bytes) throw std::runtime_error{"Font file could not be opened"};
    DeobfuscateFont(path, *bytes);
    return std::move(*bytes);
}

}  // namespace

std::optional<std::vector<std::uint8_t>> ReadFontPart(const std::wstring& path) {
    if (FileSize(path) > kMaxFontBytes) throw std::runtime_error{"Font too large"};
    return ReadFileBytes(path);
}

// Members are built in the order of their declaration, which must stay: m_font views m_bytes, and
// m_mapper is built from m_font.
FontEntry::FontEntry(const std::wstring& path) : m_bytes{ReadObfuscatedFont(path)}, m_font{m_bytes}, m_mapper{m_font} {}

TextExtent FontEntry::Measure(std::wstring_view text, double emSize) {
    const std::vector<std::uint32_t> glyphs = m_mapper.Map(text);
    const TT::HorizontalMetrics metrics = m_font.GetHorizontalMetrics();
    double thousandths = 0;
    for (const std::uint32_t glyph : glyphs) thousandths += metrics.GetAdvanceWidth(glyph);

    const auto [ascent, descent] = m_font.GetAscentDescent();
    // Advances of 500 and 250, ascent 0.75, descent -0.25 and an em size of 12 give width 9,
    // height 12 and descent -3.
    return {thousandths * emSize / 1000, (ascent + std::abs(descent)) * emSize, descent * emSize};
}

TextExtent FontCache::Measure(std::wstring_view text, const std::wstring& fontPart, double emSize) {
    if (fontPart.empty()) throw std::runtime_error{"FontUri empty"};
    return Load(fontPart).Measure(text, emSize);
}

FontEntry& FontCache::Load(const std::wstring& fontPart) {
    auto named = m_byName.find(fontPart);
    // When Resolve throws, nothing is stored under the name, so the next call checks it again.
    if (named == m_byName.end()) named = m_byName.emplace(fontPart, &Resolve(fontPart)).first;
    auto& [path, font] = *named->second;
    // A font that was evicted has no error and is loaded again here.
    if (!font.entry && font.error.empty()) LoadInto(path, font);
    if (!font.entry) throw std::runtime_error{font.error};
    font.lastUse = ++m_uses;
    return *font.entry;
}

FontCache::Fonts::value_type& FontCache::Resolve(const std::wstring& fontPart) {
    if (m_contentTypes.GetContentType(fontPart) != kObfuscatedFontType)
        throw std::runtime_error{"Font content type unknown or unsupported"};
    if (m_folder.empty()) throw std::runtime_error{"UnzippedPath empty"};
    return *m_fonts.try_emplace(PartFilePath(m_folder, fontPart)).first;
}

void FontCache::LoadInto(const std::wstring& path, LoadedFont& font) {
    try {
        MakeRoom(FileSize(path));
        font.entry = std::make_unique<FontEntry>(path);
        m_cachedBytes += font.entry->Size();
    } catch (const std::runtime_error& error) {
        font.error = error.what();
    }
}

void FontCache::MakeRoom(std::uint64_t bytes) {
    // A total above zero means that some entry is loaded, so `oldest` is not null after the
    // search. With two fonts of 60 MiB held and 20 MiB wanted, one goes and the sum of 80 MiB fits
    // into 128.
    while (m_cachedBytes > 0 && m_cachedBytes + bytes > kMaxCachedBytes) {
        LoadedFont* oldest = nullptr;
        for (auto& [path, font] : m_fonts) {
            if (font.entry && (!oldest || font.lastUse < oldest->lastUse)) oldest = &font;
        }
        m_cachedBytes -= oldest->entry->Size();
        oldest->entry.reset();
    }
}

}  // namespace zav::ornivex::printer
