#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "xps/character_mapper.h"
#include "xps/font_file.h"

namespace zav::ornivex::printer {

class ContentTypes;

/// In the unit of the em size.
struct TextExtent {
    double width;
    double height;   ///< From the ascent to the descent.
    double descent;  ///< Normally negative.
};

/// An obfuscated font part, loaded for measuring.
class FontEntry {
public:
    explicit FontEntry(const std::wstring& path);
    FontEntry(const FontEntry&) = delete;
    FontEntry& operator=(const FontEntry&) = delete;

    TextExtent Measure(std::wstring_view text, double emSize);

private:
    std::vector<std::uint8_t> m_bytes;
    TT::FontFile m_font;
    TT::CharacterMapper m_mapper;
};

/// Measures text in the fonts of an unpacked package, each of which is loaded once.
class FontCache {
public:
    /// `contentTypes` must outlive the cache.
    FontCache(std::wstring folder, const ContentTypes& contentTypes)
        : m_folder{std::move(folder)}, m_contentTypes{contentTypes} {}

    /// `fontUri` counts from the package's root. Throws std::runtime_error unless it names a sound, obfuscated font.
    TextExtent Measure(std::wstring_view text, const std::wstring& fontUri, double emSize);

private:
    /// A part's font, or why it could not be loaded.
    struct LoadedFont {
        std::unique_ptr<FontEntry> entry;
        std::string error;
    };

    static LoadedFont LoadFont(const std::wstring& path);
    FontEntry& Load(const std::wstring& fontUri);
    /// The font of the part that `fontUri` names, read on first use.
    const LoadedFont& Resolve(const std::wstring& fontUri);

    std::wstring m_folder;
    const ContentTypes& m_contentTypes;
    /// By the part's file: a page may name one part in many ways, and each way must not cost a copy of the font or
    /// another reading of the file.
    std::map<std::wstring, LoadedFont> m_fonts;
    /// Each name as the pages spell it, so that a Glyphs element of a known font costs one look-up.
    std::map<std::wstring, const LoadedFont*> m_byUri;
};

}  // namespace zav::ornivex::printer
