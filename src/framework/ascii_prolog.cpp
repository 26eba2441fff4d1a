#include "framework/ascii_prolog.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace zav::ornivex::printer {
namespace {

constexpr std::wstring_view kSpaces = L" \t\r\n";
constexpr std::wstring_view kInstructionStart = L"<?", kInstructionEnd = L"?>";
constexpr std::wstring_view kCommentStart = L"<!--", kCommentEnd = L"-->";

enum class Unit { kByte, kBigEndianPair, kLittleEndianPair };

struct Layout {
    std::string_view start;  // What the prolog begins with: a byte-order mark, or "<?" laid out so.
    std::size_t markSize;
    Unit unit;
};

constexpr Layout kLayouts[] = {
    {{"\xFE\xFF", 2}, 2, Unit::kBigEndianPair}, {{"\xFF\xFE", 2}, 2, Unit::kLittleEndianPair},
    {{"\0<\0?", 4}, 0, Unit::kBigEndianPair},   {{"<\0?\0", 4}, 0, Unit::kLittleEndianPair},
    {{"\xEF\xBB\xBF", 3}, 3, Unit::kByte},
};
constexpr Layout kPlainBytes{{}, 0, Unit::kByte};

wchar_t ReadUnit(ByteReader& reader, Unit unit) {
    switch (unit) {
        case Unit::kBigEndianPair: return reader.BigEndian<std::uint16_t>();
        case Unit::kLittleEndianPair: return reader.LittleEndian<std::uint16_t>();
        default: return reader.LittleEndian<std::uint8_t>();
    }
}

// Each unit as one character: the ASCII ones are themselves, the others stand for something that is no markup.
std::wstring Units(Bytes prolog) {
    const std::string_view bytes{reinterpret_cast<const char*>(prolog.data()), prolog.size()};
    const auto known =
        std::ranges::find_if(kLayouts, [bytes](const Layout& layout) { return bytes.starts_with(layout.start); });
    const Layout& layout = known == std::end(kLayouts) ? kPlainBytes : *known;
    const std::size_t unitSize = layout.unit == Unit::kByte ? 1 : 2;
    std::wstring units;
    for (ByteReader reader{prolog.subspan(layout.markSize), ""}; reader.Remaining() >= unitSize;)
        units += ReadUnit(reader, layout.unit);
    return units;
}

// `text` from its first character that is no space.
std::wstring_view FromNonSpace(std::wstring_view text) {
    return text.substr(std::min(text.size(), text.find_first_not_of(kSpaces)));
}

}  // namespace

std::wstring FindInstructionInAsciiProlog(Bytes prolog, std::wstring_view target) {
    const std::wstring units = Units(prolog);
    for (std::wstring_view rest = units;;) {
        rest = FromNonSpace(rest);
        if (rest.starts_with(kCommentStart)) {
            const std::size_t end = rest.find(kCommentEnd, kCommentStart.size());
            if (end == rest.npos) return {};
            rest.remove_prefix(end + kCommentEnd.size());
        } else if (rest.starts_with(kInstructionStart)) {
            const std::size_t end = rest.find(kInstructionEnd, kInstructionStart.size());
            if (end == rest.npos) return {};
            const std::wstring_view instruction = rest.substr(kInstructionStart.size(), end - kInstructionStart.size());
            const std::size_t nameEnd = std::min(instruction.size(), instruction.find_first_of(kSpaces));
            if (instruction.substr(0, nameEnd) == target)
                return std::wstring{FromNonSpace(instruction.substr(nameEnd))};
            rest.remove_prefix(end + kInstructionEnd.size());
        } else {
            return {};  // The root element, a document type, or what no prolog holds.
        }
    }
}

}  // namespace zav::ornivex::printer
