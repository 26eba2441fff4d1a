#pragma once

// Builds compiled help files, as far as the default topic is read from them.
#include <cstddef>
#include <cstdint>
#include <string>

namespace zav::ornivex::printer::test {

inline constexpr std::size_t kDirectoryOffset = 96, kChunksOffset = kDirectoryOffset + 84, kChunkSize = 64;

inline std::string Patched(std::string bytes, std::size_t offset, std::uint32_t value) {
    return bytes.replace(offset, sizeof value, reinterpret_cast<const char*>(&value), sizeof value);
}

inline std::string SystemRecord(char code, const std::string& data) {
    return std::string{code, 0, static_cast<char>(data.size()), 0} + data;
}

inline std::string Topic(const std::string& name) { return SystemRecord(2, name + '\0'); }

/// A help file of three chunks, of which the last is "/#SYSTEM"'s unless told otherwise; it lies at 16384 in the
/// content.
struct HelpFile {
    std::string records = Topic("start.htm");
    std::uint32_t version = 3;
    std::string name = "/#SYSTEM";
    char section = 0;
    std::uint32_t firstListed = 0;  ///< The first listing chunk that the directory header names.
    std::size_t systemChunk = 2;
    std::size_t indexChunk = SIZE_MAX;  ///< A chunk of the index in place of a listing one.

    std::string Build() const {
        using namespace std::string_literals;
        const auto chunk = [](const char* signature, const std::string& entries) {
            std::string bytes = Patched(signature + std::string(16, 0), 4, kChunkSize - 20 - entries.size()) + entries;
            bytes.resize(kChunkSize);
            return bytes;
        };
        const std::string system = "\3\0\0\0"s + records;
        const std::string other = "\x09/#SYSTEMS\0\0\x05"s;
        const std::string systemEntry =
            static_cast<char>(name.size()) + name + section + "\x81\x80\0"s + static_cast<char>(system.size());
        std::string directory = Patched(Patched("ITSP" + std::string(80, 0), 16, kChunkSize), 36, 2);
        directory = Patched(directory, 32, firstListed);
        for (std::size_t number = 0; number < 3; ++number) {
            directory += number == indexChunk ? chunk("PMGI", other)
                                              : chunk("PMGL", other + (number == systemChunk ? systemEntry : ""));
        }

        const std::size_t gap = version >= 3 ? 7 : 0;
        std::string header = Patched("ITSF" + std::string(92, 0), 4, version);
        header = Patched(Patched(header, 72, kDirectoryOffset), 80, directory.size());
        if (version >= 3) header = Patched(header, 88, kDirectoryOffset + directory.size() + gap);
        return header + directory + std::string(gap + 16384, 'x') + system;
    }
};

}  // namespace zav::ornivex::printer::test
