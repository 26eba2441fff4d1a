#pragma once

// Builds compiled help files, as far as the default topic is read from them.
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

/// A help file whose "/#SYSTEM" is listed in the last of three chunks, and lies at 16384 in the content.
struct HelpFile {
    std::string records = Topic("start.htm");
    std::uint32_t version = 3;
    std::string name = "/#SYSTEM";
    char section = 0;

    std::string Build() const {
        using namespace std::string_literals;
        const auto chunk = [](const std::string& entries) {
            std::string bytes = Patched("PMGL" + std::string(16, 0), 4, kChunkSize - 20 - entries.size()) + entries;
            bytes.resize(kChunkSize);
            return bytes;
        };
        const std::string system = "\3\0\0\0"s + records;
        const std::string other = "\x09/#SYSTEMS\0\0\x05"s;
        std::string directory = Patched(Patched("ITSP" + std::string(80, 0), 16, kChunkSize), 36, 2);
        directory += chunk(other) + chunk(other + other);
        directory += chunk(other + static_cast<char>(name.size()) + name + section + "\x81\x80\0"s +
                           static_cast<char>(system.size()));

        const std::size_t gap = version >= 3 ? 7 : 0;
        std::string header = Patched("ITSF" + std::string(92, 0), 4, version);
        header = Patched(Patched(header, 72, kDirectoryOffset), 80, directory.size());
        if (version >= 3) header = Patched(header, 88, kDirectoryOffset + directory.size() + gap);
        return header + directory + std::string(gap + 16384, 'x') + system;
    }
};

}  // namespace zav::ornivex::printer::test
