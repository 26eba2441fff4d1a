#pragma once

// Builds compiled help files, as far as the default topic is read from them.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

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

/// Seven bits a byte, the highest first.
inline std::string EncInt(std::uint32_t value) {
    std::string bytes(1, static_cast<char>(value & 0x7F));
    for (value >>= 7; value != 0; value >>= 7) bytes.insert(bytes.begin(), static_cast<char>(0x80 | (value & 0x7F)));
    return bytes;
}

/// A help file laid out as a compiler lays it out, as far as the unpacker needs: "/#SYSTEM", whose topic is the first
/// of `names`, and `names` in order, each a file of the same `contentBytes` of the content. With `damagedEnd`, the
/// directory's last chunk is no chunk, which only a walk to the last one that the directory names meets.
inline std::string ListingHelpFile(const std::vector<std::string>& names, std::size_t contentBytes,
                                   bool damagedEnd = false) {
    using namespace std::string_literals;
    constexpr std::size_t kListingChunkSize = 4096;
    const auto u32 = [](std::uint32_t value) { return std::string(reinterpret_cast<const char*>(&value), 4); };
    const auto u64 = [&](std::uint32_t value) { return u32(value) + u32(0); };

    const std::string topic = names.at(0).substr(1) + '\0';
    const std::string system = u32(3) + SystemRecord(2, topic);
    const auto entry = [](const std::string& name, std::uint32_t offset, std::size_t length) {
        return EncInt(static_cast<std::uint32_t>(name.size())) + name + EncInt(0) + EncInt(offset) +
               EncInt(static_cast<std::uint32_t>(length));
    };
    std::vector<std::string> chunks{entry("/#SYSTEM", static_cast<std::uint32_t>(contentBytes), system.size())};
    for (const std::string& name : names) {
        const std::string next = entry(name, 0, contentBytes);
        if (20 + chunks.back().size() + next.size() > kListingChunkSize) chunks.emplace_back();
        chunks.back() += next;
    }
    const std::size_t listed = chunks.size();
    std::string directory;
    for (std::size_t number = 0; number < listed; ++number) {
        const auto previous = static_cast<std::uint32_t>(number == 0 ? -1 : static_cast<int>(number) - 1);
        const auto following = static_cast<std::uint32_t>(number + 1 == listed ? -1 : static_cast<int>(number) + 1);
        std::string chunk = "PMGL" + u32(static_cast<std::uint32_t>(kListingChunkSize - 20 - chunks[number].size())) +
                            u32(0) + u32(previous) + u32(following) + chunks[number];
        chunk.resize(kListingChunkSize);
        directory += chunk;
    }
    if (damagedEnd) directory += std::string(kListingChunkSize, 'D');
    const auto chunkCount = static_cast<std::uint32_t>(directory.size() / kListingChunkSize);
    const std::string header = "ITSP" + u32(1) + u32(84) + u32(10) + u32(kListingChunkSize) + u32(2) + u32(1) +
                               u32(UINT32_MAX) + u32(0) + u32(chunkCount - 1) + u32(UINT32_MAX) + u32(chunkCount) +
                               u32(0x409) + std::string(32, 0);
    directory = header + directory;

    constexpr std::uint32_t kFileHeaderSize = 96;
    const auto directorySize = static_cast<std::uint32_t>(directory.size());
    const std::string file = "ITSF" + u32(3) + u32(kFileHeaderSize) + u32(1) + u32(0) + u32(0x409) +
                             std::string(32, 0) + u64(0) + u64(0) + u64(kFileHeaderSize) + u64(directorySize) +
                             u64(kFileHeaderSize + directorySize);
    return file + directory + std::string(contentBytes, 'x') + system;
}

}  // namespace zav::ornivex::printer::test
