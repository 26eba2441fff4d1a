#include "web/help/chm_reader.h"

#include <algorithm>
#include <functional>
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

// One entry of a listing chunk, as far as the walks need it.
struct Entry {
    bool isSystem;
    std::uint32_t folders;  ///< The folders that its name leads through.
    std::uint32_t section;
    Extent extent;
};

// Seven bits a byte, the highest first; the top bit says that another byte follows. It may not reach past `end`.
std::uint32_t ChmReadEncInt(WindowedReader& reader, std::uint64_t end) {
    for (std::uint32_t value = 0;;) {
        reader.Require(reader.Position() < end);
        const auto byte = reader.LittleEndian<std::uint8_t>();
        value = value << 7 | (byte & 0x7F);
        if (byte < 0x80) return value;
    }
}

// An entry lies within its chunk: one that reached past it would send the reading far ahead and back for every chunk.
Entry ReadEntry(WindowedReader& chunks, std::uint64_t chunkEnd) {
    const std::uint32_t length = ChmReadEncInt(chunks, chunkEnd);
    chunks.Require(length <= chunkEnd - chunks.Position());
    // Only as much of the name as tells "/#SYSTEM" from others is held; the rest is looked through for folders.
    const std::size_t telling = std::min<std::size_t>(length, kSystemFileName.size() + 1);
    const Bytes start = chunks.Take(telling);
    Entry entry{.isSystem = UpToZero(start) == kSystemFileName};
    const auto countFolders = [&entry](Bytes piece) {
        const auto isSeparator = [](std::uint8_t byte) { return byte == '/' || byte == '\\'; };
        entry.folders += static_cast<std::uint32_t>(std::ranges::count_if(piece, isSeparator));
    };
    countFolders(start.subspan(std::min<std::size_t>(start.size(), 1)));  // A leading slash is the root's.
    for (std::uint64_t left = length - telling; left > 0;) {
        const std::size_t piece = static_cast<std::size_t>(std::min<std::uint64_t>(left, WindowedReader::kWindowSize));
        countFolders(chunks.Take(piece));
        left -= piece;
    }
    entry.section = ChmReadEncInt(chunks, chunkEnd);
    entry.extent = {ChmReadEncInt(chunks, chunkEnd), 0};
    entry.extent.length = ChmReadEncInt(chunks, chunkEnd);
    return entry;
}

// Calls `visit` with each entry of a listing chunk until it answers true; false when it never does.
bool VisitChunk(WindowedReader& chunks, std::uint64_t start, std::uint64_t chunkSize,
                const std::function<bool(const Entry&)>& visit) {
    chunks.Require(chunkSize >= kChunkHeaderSize && start <= chunks.Size() && chunkSize <= chunks.Size() - start);
    chunks.Seek(start);
    const std::string_view signature = UpToZero(chunks.Take(kSignatureSize));
    if (signature == kIndexChunkSignature) return false;
    chunks.Require(signature == kListingChunkSignature);
    const auto freeSpace = chunks.LittleEndian<std::uint32_t>();
    chunks.Require(freeSpace <= chunkSize);
    chunks.Seek(start + kChunkHeaderSize);

    while (chunks.Position() - start < chunkSize - freeSpace) {
        if (visit(ReadEntry(chunks, start + chunkSize))) return true;
    }
    return false;
}

// Once a directory outgrows one chunk, a compiler may name a later chunk as the first listing one, while "/#SYSTEM"
// is listed in an earlier one. So every chunk up to the last listing one is read, passing over index chunks.
void VisitDirectory(WindowedReader directory, const ReadingWatch& watch,
                    const std::function<bool(const Entry&)>& visit) {
    RequireSignature(directory, "ITSP");
    directory.Seek(kChunkSizeOffset);
    const std::uint64_t chunkSize = directory.LittleEndian<std::uint32_t>();
    directory.Seek(kLastListingChunkOffset);
    const std::uint64_t last = directory.LittleEndian<std::uint32_t>();

    WindowedReader chunks = RestFrom(directory, kDirectoryHeaderSize);
    for (std::uint64_t number = 0; number <= last; ++number) {
        watch.Check();
        if (VisitChunk(chunks, number * chunkSize, chunkSize, visit)) return;
    }
}

std::optional<Extent> FindSystemFile(WindowedReader directory, const ReadingWatch& watch) {
    std::optional<Extent> system;
    VisitDirectory(directory, watch, [&system](const Entry& entry) {
        if (entry.isSystem && entry.section == kUncompressedSection && entry.extent.length != 0) system = entry.extent;
        return system.has_value();
    });
    return system;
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

std::string ParseChmDirectory(std::uint64_t fileSize, const ReadAt& read, const ReadingWatch& watch) {
    const Sections sections = ReadFileHeader({read, fileSize, ""});
    const std::optional<Extent> system = FindSystemFile(sections.directory, watch);
    return system ? ReadDefaultTopicRecord(sections.content.Slice(system->offset, system->length)) : "";
}

void WalkChmListing(std::uint64_t fileSize, const ReadAt& read, const ReadingWatch& watch,
                    const std::function<void(const ChmListedFile&)>& visit) {
    VisitDirectory(ReadFileHeader({read, fileSize, ""}).directory, watch, [&visit](const Entry& entry) {
        visit({.folders = entry.folders, .bytes = entry.extent.length});
        return false;
    });
}

std::string ParseChmDirectory(Bytes file) {
    const ReadAt read = [file](std::uint64_t offset, std::span<std::uint8_t> into) {
        std::ranges::copy(file.subspan(offset, into.size()), into.begin());
    };
    return ParseChmDirectory(file.size(), read);
}

}  // namespace zav::ornivex::printer
