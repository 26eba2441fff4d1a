/*
 * Writes a zip archive into a string, field by field. BuildZip packs each entry, appends its local
 * header and data to the body and a matching record to the directory, and at the end joins the two
 * with the closing record. Pack deflates a chunk of repeated text once and copies the packed
 * bytes, which keeps a huge part cheap.
 */
#include "support/zip_builder.h"

#define ZLIB_CONST
#include <zlib.h>

#include <algorithm>

namespace zav::ornivex::printer::test {
namespace {

constexpr unsigned kVersion = 20;
// DOS time counts seconds in twos, so 6 is stored as 3; the year counts from 1980, so 2001 is
// stored as 21.
constexpr unsigned kDosTime = 4 << 11 | 5 << 5 | 6 / 2;
constexpr unsigned kDosDate = (2001 - 1980) << 9 | 2 << 5 | 3;

// Low byte first, and higher bits are dropped: Long(0x12345678) gives the bytes 78 56 34 12.
std::string Word(std::size_t value) { return {static_cast<char>(value), static_cast<char>(value >> 8)}; }
std::string Long(std::size_t value) { return Word(value) + Word(value >> 16); }

/// With Z_FULL_FLUSH the stream ends on a byte and refers to nothing before it, so that such pieces may follow one
/// another in any number before one that ends with Z_FINISH.
std::string Deflate(const std::string& data, int flush = Z_FINISH) {
    z_stream stream{};
    // Negative window bits give raw deflate data without zlib's own header and trailer, as a zip
    // entry needs.
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, MAX_MEM_LEVEL, Z_DEFAULT_STRATEGY);
    std::string packed(deflateBound(&stream, static_cast<uLong>(data.size())) + 16, '\0');
    stream.next_in = reinterpret_cast<const Bytef*>(data.data());
    stream.avail_in = static_cast<uInt>(data.size());
    stream.next_out = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_out = static_cast<uInt>(packed.size());
    deflate(&stream, flush);
    packed.resize(stream.total_out);
    deflateEnd(&stream);
    return packed;
}

uLong Checksum(const std::string& data, uLong start = 0) {
    return crc32_z(start, reinterpret_cast<const Bytef*>(data.data()), data.size());
}

/// The packed bytes, checksum and size of an entry's data.
struct Packed {
    std::string bytes;
    uLong checksum;
    std::size_t size;
};

Packed Pack(const ZipEntry& entry) {
    const auto& [at, text, count] = entry.repeated;
    if (count == 0) return {entry.deflated ? Deflate(entry.data) : entry.data, Checksum(entry.data), entry.data.size()};

    constexpr std::size_t kChunkBytes = 1 << 20;
    // With a text of 10 bytes a chunk holds 104857 copies; a count of 250000 then makes 2 chunks
    // and leaves 40286 copies for the tail. The text must not be empty here, as its size is the
    // divisor.
    const std::uint32_t perChunk = static_cast<std::uint32_t>(std::max<std::size_t>(1, kChunkBytes / text.size()));
    std::string chunk;
    for (std::uint32_t copy = 0; copy < perChunk; ++copy) chunk += text;
    const std::string head = entry.data.substr(0, at);
    std::string tail;
    for (std::uint32_t copy = 0; copy < count % perChunk; ++copy) tail += text;
    tail += entry.data.substr(at);

    const std::string packedChunk = Deflate(chunk, Z_FULL_FLUSH);
    const uLong chunkChecksum = Checksum(chunk);
    Packed packed{Deflate(head, Z_FULL_FLUSH), Checksum(head), head.size()};
    for (std::uint32_t chunks = count / perChunk; chunks > 0; --chunks) {
        packed.bytes += packedChunk;
        // Gives the checksum of the joined bytes from the two checksums and the second length, so
        // the chunk need not be read again.
        packed.checksum = crc32_combine(packed.checksum, chunkChecksum, static_cast<z_off_t>(chunk.size()));
        packed.size += chunk.size();
    }
    packed.bytes += Deflate(tail);
    packed.checksum = crc32_combine(packed.checksum, Checksum(tail), static_cast<z_off_t>(tail.size()));
    packed.size += tail.size();
    return packed;
}

}  // namespace

std::string BuildZip(const std::vector<ZipEntry>& entries) {
    std::string body;
    std::string directory;
    for (const ZipEntry& entry : entries) {
        const auto [packed, checksum, size] = Pack(entry);
        const std::string format = Word(kVersion) + Word((entry.dataDescriptor ? 8 : 0) | (entry.encrypted ? 1 : 0)) +
                                   Word(entry.deflated ? Z_DEFLATED : 0) + Word(kDosTime) + Word(kDosDate);
        const std::string sums = Long(checksum + entry.wrongChecksum) + Long(packed.size()) +
                                 Long(entry.claimedSize ? entry.claimedSize : size);

        // Must come before the body grows, while body.size() is still the offset of this entry's
        // local header.
        directory += "PK\1\2" + Word(entry.host << 8 | kVersion) + format + sums + Word(entry.name.size()) +
                     std::string(8, '\0') + Long(entry.attributes) + Long(body.size()) + entry.name;
        // With a data descriptor the local header holds zeros and the sums follow the data; the
        // directory states them in either case.
        body += "PK\3\4" + format + (entry.dataDescriptor ? std::string(sums.size(), '\0') : sums) +
                Word(entry.name.size()) + Word(entry.localExtraField.size()) + entry.name + entry.localExtraField +
                packed;
        if (entry.dataDescriptor) body += "PK\7\10" + sums;
    }
    return body + directory + "PK\5\6" + Long(0) + Word(entries.size()) + Word(entries.size()) +
           Long(directory.size()) + Long(body.size()) + Word(0);
}

}  // namespace zav::ornivex::printer::test
