#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zav::ornivex::printer::test {

struct ZipEntry {
    std::string name;
    std::string data;
    bool deflated = true;
    bool dataDescriptor = false;  ///< Sizes and checksum follow the data, as a writer that streams leaves them.
    bool encrypted = false;       ///< Only the flag.
    bool wrongChecksum = false;
    std::uint8_t host = 0;
    std::uint32_t attributes = 0;
    std::string localExtraField;
    std::uint32_t claimedSize = 0;  ///< Stated in place of the size of the data when not 0.
    /// Stands between the data's first `at` bytes and the rest, `count` times over, without ever being built whole: a
    /// part of a gigabyte costs about a megabyte to make and to store, deflated.
    struct Repeated {
        std::size_t at = 0;
        std::string text;
        std::uint32_t count = 0;
    } repeated;
};

/// The bytes of a zip archive whose entries are dated 3 February 2001, 04:05:06.
std::string BuildZip(const std::vector<ZipEntry>& entries);

}  // namespace zav::ornivex::printer::test
