#include "web/help/chm_reader.h"

#include <algorithm>
#include <optional>
#include <string_view>

namespace zav::ornivex::printer {
namespace {

constexpr std::string_view kSystemFileName = "/#SYSTEM";

constexpr std::uint64_t kDirectoryLocationOffset = 72;
constexpr std::uint16_t kFirstVersionWithContentOffset = 3;

constexpr std::uint64_t kChunkSizeOffset = 16;
constexpr std::uint64_t kLastListingChunkOffset = 36;
constexpr std::uint64_t kDirectoryHeaderSize = 84;
constexpr std::uint64_t kChunkHeaderSize = 20;
constexpr std::size_t kSignatureSize = 4;
constexpr std::string_view kListingChunkSignature = "PMGL";
constexpr std::string_view kIndexChunkSignature = "PMGI";

constexpr std::uint32_t kUncompressedSection = 0;
constexpr std::uint16_t kDefaultTopicCode = 2;

// The file's 32-bit numbers are kept in 64 bits, where no sum or product of two overflows.
struct Extent {
    std::uint64_t offset;
    std::uint64_t length;
};

struct Sections {
    WindowedReader directory;  // Each reaches to the end of the file.
    WindowedReader content;
};

std::string_view UpToZero(Bytes bytes) {
    const std::string_view text{reinterpret_cast<const char*>(bytes.data()), bytes.size()};
    return text.substr(0, text.find('\0'));
}

WindowedReader RestFrom(const WindowedReader& reader, std::uint64_t offset) {
    return reader.Slice(offset, reader.Size() - offset);  // Slice refuses an offset past the end first.
}

void RequireSignature(WindowedReader& reader, std::string_view signature) {
    reader.Require(UpToZero(reader.Take(signature.size())) == signature);
}

std::uint64_t ReadFilePosition(WindowedReader& reader) {
    const auto value = reader.LittleEndian<std::uint64_t>();
    reader.Require(value <= UINT32_MAX);
    return value;
}

// Seven bits a byte, the highest first; the top bit says that another byte follows.
std::uint32_t ChmReadEncInt(WindowedReader& reader) {
    for (std::uint32_t value = 0;;) {
        const auto byte = reader.LittleEndian<std::uint8_t>();
        value = value << 7 | (byte & 0x7F);
        if (byte < 0x80) return value;
    }
}

Sections ReadFileHeader(WindowedReader file) {
    RequireSignature(file, "ITSF");
    const auto version = file.LittleEndian<std::uint16_t>();
    file.Seek(kDirectoryLocationOffset);
    const Extent directory{ReadFilePosition(file), ReadFilePosition(file)};
    const std::uint64_t directoryEnd = directory.offset + directory.length;
    const std::uint64_t content = version >= kFirstVersionWithContentOffset ? ReadFilePosition(file) : directoryEnd;
    file.Require(directory.length >= kDirectoryHeaderSize && directoryEnd < file.Size());
    return {RestFrom(file, directory.offset), RestFrom(file, content)};
}

// Reads a name of `length` bytes; only as much of it as tells the name sought from others is held.
bool ReadSystemFileName(WindowedReader& chunks, std::uint32_t length) {
    const std::size_t telling = std::min<std::size_t>(length, kSystemFileName.size() + 1);
    const bool isSystem = UpToZero(chunks.Take(telling)) == kSystemFileName;
    chunks.Skip(length - telling);
    return isSystem;
}

// An entry may reach past its chunk's end, as far as the file goes.
std::optional<Extent> FindSystemFileInChunk(WindowedReader& chunks, std::uint64_t start, std::uint64_t chunkSize) {
    chunks.Require(chunkSize >= kChunkHeaderSize && start <= chunks.Size() && chunkSize <= chunks.Size() - start);
    chunks.Seek(start);
    const std::string_view signature = UpToZero(chunks.Take(kSignatureSize));
    if (signature == kIndexChunkSignature) return std::nullopt;
    chunks.Require(signature == kListingChunkSignature);
    const auto freeSpace = chunks.LittleEndian<std::uint32_t>();
    chunks.Require(freeSpace <= chunkSize);
    chunks.Seek(start + kChunkHeaderSize);

    while (chunks.Position() - start < chunkSize - freeSpace) {
        const bool isSystem = ReadSystemFileName(chunks, ChmReadEncInt(chunks));
        const std::uint32_t section = ChmReadEncInt(chunks);
        const Extent entry{ChmReadEncInt(chunks), ChmReadEncInt(chunks)};
        if (isSystem && section == kUncompressedSection && entry.length != 0) return entry;
    }
    return std::nullopt;
}

// Once a directory outgrows one chunk, a compiler may name a later chunk as the first listing one, while "/#SYSTEM"
// is listed in an earlier one. So every chunk up to the last listing one is read, passing over index chunks.
std::optional<Extent> FindSystemFile(WindowedReader directory) {
    RequireSignature(directory, "ITSP");
    directory.Seek(kChunkSizeOffset);
    const std::uint64_t chunkSize = directory.LittleEndian<std::uint32_t>();
    directory.Seek(kLastListingChunkOffset);
    const std::uint64_t last = directory.LittleEndian<std::uint32_t>();

    WindowedReader chunks = RestFrom(directory, kDirectoryHeaderSize);
    for (std::uint64_t number = 0; number <= last; ++number) {
        if (const auto entry = FindSystemFileInChunk(chunks, number * chunkSize, chunkSize)) return entry;
    }
    return std::nullopt;
}

std::string ReadDefaultTopicRecord(WindowedReader system) {
    system.Skip(sizeof(std::uint32_t));  // The version.
    std::string topic;
    while (system.Remaining() > 0) {
        const auto code = system.LittleEndian<std::uint16_t>();
        const Bytes data = system.Take(system.LittleEndian<std::uint16_t>());
        if (code == kDefaultTopicCode) topic = UpToZero(data);
    }
    return topic;
}

}  // namespace

std::string ParseChmDirectory(std::uint64_t fileSize, const ReadAt& read) {
    const Sections sections = ReadFileHeader({read, fileSize, ""});
    const std::optional<Extent> system = FindSystemFile(sections.directory);
    return system ? ReadDefaultTopicRecord(sections.content.Slice(system->offset, system->length)) : "";
}

std::string ParseChmDirectory(Bytes file) {
    const ReadAt read = [file](std::uint64_t offset, std::span<std::uint8_t> into) {
        std::ranges::copy(file.subspan(offset, into.size()), into.begin());
    };
    return ParseChmDirectory(file.size(), read);
}

}  // namespace zav::ornivex::printer
