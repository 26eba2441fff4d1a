#include "printer/block.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <numeric>

namespace standin {
namespace {

using namespace std::string_view_literals;

constexpr std::string_view kPdfPasswordPadding =
    "\x28\xBF\x4E\x5E\x4E\x75\x8A\x41\x64\x00\x4E\x56\xFF\xFA\x01\x08"
    "\x2E\x2E\x00\xB6\xD0\x68\x3E\x80\x2F\x0C\xA9\xFE\x64\x53\x69\x7A"sv;
constexpr std::size_t kKeySize = 5;

/// MD5 of a message that fits one block: at most 55 bytes.
std::array<std::uint8_t, 16> Md5(std::string message) {
    constexpr int kShifts[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};
    constexpr std::array<std::uint32_t, 4> kStart{0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476};

    std::uint32_t words[16]{};
    words[14] = static_cast<std::uint32_t>(8 * message.size());
    message += '\x80';
    std::memcpy(words, message.data(), message.size());

    auto [a, b, c, d] = kStart;
    for (int i = 0; i < 64; ++i) {
        const std::uint32_t mixed[] = {(b & c) | (~b & d), (d & b) | (~d & c), b ^ c ^ d, c ^ (b | ~d)};
        const int word[] = {i, 5 * i + 1, 3 * i + 5, 7 * i};
        const auto sine = static_cast<std::uint32_t>(std::ldexp(std::abs(std::sin(i + 1.0)), 32));
        const int round = i / 16;
        const std::uint32_t sum = a + mixed[round] + sine + words[word[round] % 16];
        a = d;
        d = c;
        c = b;
        b += std::rotl(sum, kShifts[round][i % 4]);
    }
    return std::bit_cast<std::array<std::uint8_t, 16>>(
        std::array{kStart[0] + a, kStart[1] + b, kStart[2] + c, kStart[3] + d});
}

}  // namespace

std::uint32_t Block::Get(NumberField field) const {
    std::uint32_t value = 0;
    bytes.copy(reinterpret_cast<char*>(&value), sizeof value, field.offset);
    return value;
}

std::wstring Block::Get(TextField field) const {
    std::wstring text(field.capacity, L'\0');
    bytes.copy(reinterpret_cast<char*>(text.data()), 2 * field.capacity, field.offset);
    return text.c_str();
}

void Block::Set(NumberField field, std::uint32_t value) {
    bytes.replace(field.offset, sizeof value, reinterpret_cast<const char*>(&value), sizeof value);
}

void Block::Set(TextField field, std::wstring_view text) {
    std::wstring padded{text.substr(0, field.capacity - 1)};
    padded.resize(field.capacity);
    bytes.replace(field.offset, 2 * field.capacity, reinterpret_cast<const char*>(padded.data()), 2 * field.capacity);
}

Block Block::Scrambled(std::string_view keyText) const {
    const auto key = Md5(std::string{keyText}.append(kPdfPasswordPadding).substr(0, 32));
    std::array<std::uint8_t, 256> state;
    std::iota(state.begin(), state.end(), std::uint8_t{0});
    for (std::size_t i = 0, j = 0; i < state.size(); ++i) {
        j = (j + state[i] + key[i % kKeySize]) % 256;
        std::swap(state[i], state[j]);
    }

    Block result = *this;
    for (std::size_t i = 0, j = 0; char& byte : result.bytes) {
        i = (i + 1) % 256;
        j = (j + state[i]) % 256;
        std::swap(state[i], state[j]);
        byte = static_cast<char>(byte ^ state[(state[i] + state[j]) % 256]);
    }
    return result;
}

}  // namespace standin
