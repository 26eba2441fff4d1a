#pragma once

#include <zavprnlib/pdf_options.h>
#include <zavprnlib/private_devmode.h>

#include <array>
#include <cstdint>

#include "core/errors.h"

namespace zav::ornivex::printer {

// The ways in which PRIVATEDEVMODE stores an option. Each descriptor reads and writes its own bits of a word.

constexpr std::uint32_t Bit(int number) { return std::uint32_t{1} << number; }

constexpr void StoreBits(std::uint32_t& word, std::uint32_t mask, std::uint32_t bits) { word = (word & ~mask) | bits; }

/// An option that is on or off.
struct FlagField {
    std::uint32_t bit;
    bool inverted = false;  ///< The bit is set while the option is off.

    int Get(std::uint32_t word) const { return ((word & bit) != 0) != inverted; }
    void Set(std::uint32_t& word, int on) const { StoreBits(word, bit, (on != 0) != inverted ? bit : 0); }
};

/// One of `Count` choices, numbered from 0.
template <int Count>
struct ChoiceField {
    std::uint32_t mask;
    std::array<std::uint32_t, Count> patterns;
    int fallback = 0;  ///< What any other pattern is read as.

    int Get(std::uint32_t word) const {
        for (int choice = 0; choice < Count; ++choice) {
            if (patterns[choice] == (word & mask)) return choice;
        }
        return fallback;
    }

    void Set(std::uint32_t& word, int choice) const { StoreBits(word, mask, patterns[InRange(choice, 0, Count - 1)]); }
};

inline constexpr std::uint32_t kWholeWord = 0xFFFFFFFF;

/// A choice that is stored as its own number, in the bits of `mask` moved up by `shift`.
template <int Count>
constexpr ChoiceField<Count> NumberedChoice(std::uint32_t mask = kWholeWord, int shift = 0) {
    ChoiceField<Count> field{mask << shift};
    for (int choice = 0; choice < Count; ++choice) field.patterns[choice] = choice << shift;
    return field;
}

template <int Count>
constexpr ChoiceField<Count> TwoBitChoice(int lowBit) {
    return NumberedChoice<Count>(0b11, lowBit);
}

/// The level of a PDF standard, in four bits. Any level but the two known ones means none.
struct ConformanceField {
    int lowBit;
    std::array<int, 2> levels;

    int Get(std::uint32_t word) const { return Known(word >> lowBit & 0xF); }
    void Set(std::uint32_t& word, int level) const { StoreBits(word, 0xF << lowBit, Known(level) << lowBit); }
    int Known(int level) const { return level == levels[0] || level == levels[1] ? level : 0; }
};

/// A right of the PDF's user: a pair of permission bits whose meaning depends on the encryption.
struct PermissionField {
    enum Right { kAllowed, kDenied, kPartial };

    std::uint32_t basicBit;     ///< The one that 40-bit encryption knows.
    std::uint32_t extendedBit;  ///< The one that 128-bit encryption adds.
    std::uint32_t allowedBits;  ///< What allows everything under 128-bit encryption.
    std::uint32_t partialBits;  ///< What gives the partial right there.

    int Get(const PRIVATEDEVMODE::Security& security) const {
        const std::uint32_t bits = security.permissions & (basicBit | extendedBit);
        if (security.encryption == prnSecEncrypt40Bits) return bits & basicBit ? kAllowed : kDenied;
        if (security.encryption != prnSecEncrypt128Bits || bits == 0) return kDenied;
        return (bits & allowedBits) == allowedBits ? kAllowed : kPartial;
    }

    void Set(PRIVATEDEVMODE::Security& security, int right) const {
        const std::uint32_t both = basicBit | extendedBit;
        const ChoiceField<3> byEncryption[] = {
            {both, {both, extendedBit, extendedBit}},
            {both, {allowedBits, 0, partialBits}},
        };
        RequireArgument(security.encryption < std::size(byEncryption));
        byEncryption[security.encryption].Set(security.permissions, right);
    }
};

}  // namespace zav::ornivex::printer
