/*
 * Recognises archive entries that are pieces of a part and puts the pieces of each part in order.
 * Add accepts them in any order and only notes them. Join must wait until every entry has been
 * offered, since only then can it tell that a piece is missing or repeated.
 */
#include "xps/interleaved_parts.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace zav::ornivex::printer {
namespace {

/// More pieces than any archive can hold entries.
constexpr std::size_t kMaxDigits = 9;

// `end` must be in lower case, since only `text` is folded, and only its letters A to Z.
bool EndsWithIgnoringCase(std::wstring_view text, std::wstring_view end) {
    return text.size() >= end.size() &&
           std::ranges::equal(text.substr(text.size() - end.size()), end,
                              [](wchar_t a, wchar_t b) { return (a >= L'A' && a <= L'Z' ? a - L'A' + L'a' : a) == b; });
}

/// The number in "[number]" when that is all of `text`.
std::optional<std::size_t> BracketedNumber(std::wstring_view text) {
    if (text.size() < 3 || text.size() > kMaxDigits + 2 || text.front() != L'[' || text.back() != L']') return {};
    std::size_t number = 0;
    for (const wchar_t digit : text.substr(1, text.size() - 2)) {
        if (digit < L'0' || digit > L'9') return {};
        // At most nine digits keep the number below 10^9, which fits even a 32-bit std::size_t.
        // Leading zeros are accepted, so "[01]" is piece 1.
        number = 10 * number + (digit - L'0');
    }
    return number;
}

}  // namespace

bool InterleavedParts::Add(std::wstring_view entryName, std::size_t entryIndex) {
    const std::size_t slash = entryName.find_last_of(L"\\/");
    // A slash at the very start would leave the part without a name.
    if (slash == entryName.npos || slash == 0) return false;
    std::wstring_view piece = entryName.substr(slash + 1);
    if (!EndsWithIgnoringCase(piece, L".piece")) return false;
    piece.remove_suffix(6);
    const bool last = EndsWithIgnoringCase(piece, L".last");
    if (last) piece.remove_suffix(5);
    const auto number = BracketedNumber(piece);
    if (!number) return false;

    // "Pages/1.fpage/[2].last.piece" is noted as piece 2, the last one, of "Pages/1.fpage".
    const std::wstring_view part = entryName.substr(0, slash);
    auto found = m_parts.find(part);
    if (found == m_parts.end()) found = m_parts.emplace(part, std::vector<Piece>{}).first;
    found->second.push_back({*number, last, entryIndex});
    return true;
}

std::vector<InterleavedParts::Part> InterleavedParts::Join() const {
    std::vector<Part> joined;
    for (const auto& [name, noted] : m_parts) {
        std::vector<Piece> pieces = noted;
        std::ranges::sort(pieces, {}, &Piece::number);
        Part& part = joined.emplace_back(Part{name, {}});
        for (std::size_t number = 0; number < pieces.size(); ++number) {
            // Once sorted, each number must equal its position. In 0, 1, 1 the position 2 holds 1,
            // a repetition; in 0, 2 the position 1 holds 2, so piece 1 is missing.
            if (pieces[number].number != number) {
                throw std::runtime_error{pieces[number].number < number ? "Piece of a part repeated"
                                                                        : "Piece of a part missing"};
            }
            // Only the piece with the highest number is the last, and it must be there.
            if (pieces[number].last != (number + 1 == pieces.size()))
                throw std::runtime_error{pieces[number].last ? "Piece of a part after its last"
                                                             : "Piece of a part missing"};
            part.entries.push_back(pieces[number].entry);
        }
    }
    return joined;
}

}  // namespace zav::ornivex::printer
