/*
 * Derives the two texts of a font's record, the name from the 'name' table and the fingerprint
 * from the table directory alone, without reading the tables themselves.
 */
#include "xps/font_record.h"

#include <vector>

namespace zav::ornivex::printer {
namespace {

std::string EncodeBase64(Bytes bytes) {
    constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    constexpr int kBitsPerCharacter = 6;
    std::string text;
    for (std::size_t bit = 0; bit < 8 * bytes.size(); bit += kBitsPerCharacter) {
        const std::size_t index = bit / 8;
        const unsigned twoBytes = bytes[index] << 8 | (index + 1 < bytes.size() ? bytes[index + 1] : 0);
        // bit % 8 runs through 0, 6, 4 and 2, so the shift is never negative. The bytes 0x4D 0x61
        // give the indices 19, 22 and 4, hence "TWE".
        text += kAlphabet[twoBytes >> (16 - kBitsPerCharacter - bit % 8) & 0x3F];
    }
    return text;
}

void AppendLittleEndian(std::vector<std::uint8_t>& bytes, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<std::uint8_t>(value >> shift));
}

}  // namespace

std::string GetPrintableFontName(const TT::FontFile& font) {
    std::string name;
    for (const wchar_t character : font.GetName(TT::kPostScriptNameId)) {
        if (character > L' ' && character <= L'~') name += static_cast<char>(character);
    }
    return name;
}

std::string GetFontFingerprint(const TT::FontFile& font) {
    std::vector<std::uint8_t> bytes;
    // The directory is a map sorted by tag, so the order of the records in the font does not
    // change the result.
    for (const auto& [tag, record] : font.GetDirectory()) {
        if (tag == TT::Tag("name")) continue;
        AppendLittleEndian(bytes, tag);
        AppendLittleEndian(bytes, record.checksum);
    }
    return EncodeBase64(bytes);
}

}  // namespace zav::ornivex::printer
