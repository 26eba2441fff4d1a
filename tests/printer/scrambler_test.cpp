#include "printer/scrambler.h"

#include <product_keys.h>

#include "support/testing.h"

namespace zav::ornivex::printer::test {
namespace {

std::string Hex(std::string_view bytes) {
    std::string text;
    for (const unsigned char byte : bytes) text += {"0123456789abcdef"[byte >> 4], "0123456789abcdef"[byte & 15]};
    return text;
}

// The expected bytes were worked out with Python's hashlib and a textbook RC4.
TEST(Scrambler, MatchesAnIndependentMd5AndRc4) {
    const struct {
        unsigned keyBits;
        const char* keyText;
        const char* start;
        const char* end;
    } cases[] = {
        {40, "twelve bytes", "1c4c3bcf118e89bc", "add27a305c9d94fd"},
        {64, "twelve bytes", "1c4c3bcf118e89bc", "add27a305c9d94fd"},
        {128, "twelve bytes", "474e246c033ce0ad", "fa4c422e65f8f580"},
        {40, "0123456789012345678901234567890123456789", "e10cfb1fa6820132", "04fe9ad1d4b9c204"},
        {40, "", "52b0d352d301cacc", "0c8f9a8c91052897"},
    };
    for (const auto& [keyBits, keyText, start, end] : cases) {
        std::string data(1000, 'Z');
        ScrambleBuffer(data.data(), data.size(), keyBits, keyText);
        EXPECT_EQ(Hex(data.substr(0, 8)), start) << keyBits << ' ' << keyText;
        EXPECT_EQ(Hex(data.substr(992)), end) << keyBits << ' ' << keyText;
    }
}

TEST(Scrambler, EachKindOfDataHasItsKeyAndEveryCallStartsAfresh) {
    for (const auto& [scramble, key] : {std::pair{&ScrambleExchangeData, product_keys::kExchangeKey},
                                        std::pair{&ScrambleSettingsData, product_keys::kSettingsKey}}) {
        for (const std::string plain : {"first record", "second record"}) {
            std::string data = plain;
            scramble(data.data(), data.size());
            ScrambleBuffer(data.data(), data.size(), 40, key);
            EXPECT_EQ(data, plain);
        }
    }
}

}  // namespace
}  // namespace zav::ornivex::printer::test
