#include "printer/scrambler.h"

#include <windows.h>

#include <bcrypt.h>
#include <product_keys.h>
#include <zavprnlib/print_exception.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <numeric>
#include <span>

#include "core/unique_handle.h"

namespace zav::ornivex::printer {
namespace {

using PaddedKeyText = std::array<std::uint8_t, 32>;
using Digest = std::array<std::uint8_t, 16>;

constexpr unsigned kShortKeyBits = 40;
constexpr unsigned kLongKeyBits = 128;

// The password padding of ISO 32000-1, 7.6.3.3.
constexpr PaddedKeyText kPadding = {0x28, 0xBF, 0x4E, 0x5E, 0x4E, 0x75, 0x8A, 0x41, 0x64, 0x00, 0x4E,
                                    0x56, 0xFF, 0xFA, 0x01, 0x08, 0x2E, 0x2E, 0x00, 0xB6, 0xD0, 0x68,
                                    0x3E, 0x80, 0x2F, 0x0C, 0xA9, 0xFE, 0x64, 0x53, 0x69, 0x7A};

void CloseAlgorithm(BCRYPT_ALG_HANDLE algorithm) { BCryptCloseAlgorithmProvider(algorithm, 0); }

void Check(NTSTATUS status) {
    if (!BCRYPT_SUCCESS(status)) throw CPrintException{prnInternalError};
}

Digest Md5(PaddedKeyText input) {
    Unique<BCRYPT_ALG_HANDLE, &CloseAlgorithm> algorithm;
    Check(BCryptOpenAlgorithmProvider(algorithm.Put(), BCRYPT_MD5_ALGORITHM, nullptr, 0));
    Unique<BCRYPT_HASH_HANDLE, &BCryptDestroyHash> hash;
    Check(BCryptCreateHash(algorithm.Get(), hash.Put(), nullptr, 0, nullptr, 0, 0));
    Check(BCryptHashData(hash.Get(), input.data(), sizeof input, 0));
    Digest digest;
    Check(BCryptFinishHash(hash.Get(), digest.data(), sizeof digest, 0));
    return digest;
}

PaddedKeyText Pad(std::string_view keyText) {
    PaddedKeyText padded;
    const auto textEnd = std::ranges::copy(keyText.substr(0, padded.size()), padded.begin()).out;
    std::copy_n(kPadding.begin(), padded.end() - textEnd, textEnd);
    return padded;
}

// RC4 with its key schedule done, ready for any number of buffers.
class Scrambler {
public:
    Scrambler(unsigned keyBits, std::string_view keyText) {
        const Digest key = Md5(Pad(keyText));
        const std::size_t keyLength = (keyBits == kLongKeyBits ? kLongKeyBits : kShortKeyBits) / 8;
        std::iota(m_start.begin(), m_start.end(), std::uint8_t{0});
        std::uint8_t j = 0;
        for (std::size_t i = 0; i < m_start.size(); ++i) {
            j += m_start[i] + key[i % keyLength];
            std::swap(m_start[i], m_start[j]);
        }
    }

    void Apply(void* data, std::size_t length) const {
        auto state = m_start;
        std::uint8_t i = 0;
        std::uint8_t j = 0;
        for (std::uint8_t& value : std::span{static_cast<std::uint8_t*>(data), length}) {
            j += state[++i];
            std::swap(state[i], state[j]);
            value ^= state[(state[i] + state[j]) % state.size()];
        }
    }

private:
    std::array<std::uint8_t, 256> m_start;
};

}  // namespace

void ScrambleBuffer(void* data, std::size_t length, unsigned keyBits, std::string_view keyText) {
    Scrambler{keyBits, keyText}.Apply(data, length);
}

void ScrambleExchangeData(void* data, std::size_t length) {
    static const Scrambler scrambler{kShortKeyBits, product_keys::kExchangeKey};
    scrambler.Apply(data, length);
}

void ScrambleSettingsData(void* data, std::size_t length) {
    static const Scrambler scrambler{kShortKeyBits, product_keys::kSettingsKey};
    scrambler.Apply(data, length);
}

}  // namespace zav::ornivex::printer
