#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "xps/character_mapper.h"
#include "xps/font_file.h"

namespace zav::ornivex::printer {

class ContentTypes;

/// Larger than any real font; a part of more is taken for a damaged font.
inline constexpr std::uint64_t kMaxFontBytes = std::uint64_t{64} << 20;

/// The bytes of a font part; none when it cannot be read. Throws std::runtime_error when it is larger than
/// kMaxFontBytes.
std::optional<std::vector<std::uint8_t>> ReadFontPart(const std::wstring& path);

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
    std::size_t Size() const { return m_bytes.size(); }

private:
    std::vector<std::uint8_t> m_bytes;
    TT::FontFile m_font;
    TT::CharacterMapper m_mapper;
};

/// Measures text in the fonts of an unpacked package, each of which is read once while the fonts that it holds fit
/// kMaxCachedBytes. Beyond that the font that has been used least recently makes room.
class FontCache {
public:
    static constexpr std::uint64_t kMaxCachedBytes = 2 * kMaxFontBytes;

    /// `contentTypes` must outlive the cache.
    FontCache(std::wstring folder, const ContentTypes& contentTypes)
        : m_folder{std::move(folder)}, m_contentTypes{contentTypes} {}

    /// `fontPart` is the part's name from the package's root. Throws std::runtime_error unless it names a sound,
    /// obfuscated font.
    TextExtent Measure(std::wstring_view text, const std::wstring& fontPart, double emSize);

    /// The bytes of the fonts that it holds.
    std::uint64_t CachedBytes() const { return m_cachedBytes; }

private:
    /// A part's font, or why it could not be loaded.
    struct LoadedFont {
        std::unique_ptr<FontEntry> entry;  ///< Null until it is loaded, and again once it has made room.
        std::string error;                 ///< A font that failed once fails again: the files do not change.
        std::uint64_t lastUse = 0;
    };
    /// By the part's file: a page may name one part in many ways, and each way must not cost a copy of the font or
    /// another reading of the file.
    using Fonts = std::map<std::wstring, LoadedFont>;

    FontEntry& Load(const std::wstring& fontPart);
    /// The entry of the part that `fontPart` names.
    Fonts::value_type& Resolve(const std::wstring& fontPart);
    void LoadInto(const std::wstring& path, LoadedFont& font);
    void MakeRoom(std::uint64_t bytes);

    std::wstring m_folder;
    const ContentTypes& m_contentTypes;
    Fonts m_fonts;
    /// Each name as the pages spell it, so that a Glyphs element of a known font costs one look-up.
    std::map<std::wstring, Fonts::value_type*> m_byName;
    std::uint64_t m_cachedBytes = 0;
    std::uint64_t m_uses = 0;
};

}  // namespace zav::ornivex::printer
