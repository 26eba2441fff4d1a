#include "support/zip_builder.h"

#define ZLIB_CONST
#include <zlib.h>

namespace zav::ornivex::printer::test {
namespace {

constexpr unsigned kVersion = 20;
constexpr unsigned kDosTime = 4 << 11 | 5 << 5 | 6 / 2;
constexpr unsigned kDosDate = (2001 - 1980) << 9 | 2 << 5 | 3;

std::string Word(std::size_t value) { return {static_cast<char>(value), static_cast<char>(value >> 8)}; }
std::string Long(std::size_t value) { return Word(value) + Word(value >> 16); }

std::string Deflate(const std::string& data) {
    z_stream stream{};
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, MAX_MEM_LEVEL, Z_DEFAULT_STRATEGY);
    std::string packed(deflateBound(&stream, static_cast<uLong>(data.size())), '\0');
    stream.next_in = reinterpret_cast<const Bytef*>(data.data());
    stream.avail_in = static_cast<uInt>(data.size());
    stream.next_out = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_out = static_cast<uInt>(packed.size());
    deflate(&stream, Z_FINISH);
    packed.resize(stream.total_out);
    deflateEnd(&stream);
    return packed;
}

}  // namespace

std::string BuildZip(const std::vector<ZipEntry>& entries) {
    std::string body;
    std::string directory;
    for (const ZipEntry& entry : entries) {
        const std::string packed = entry.deflated ? Deflate(entry.data) : entry.data;
        const uLong checksum = crc32_z(0, reinterpret_cast<const Bytef*>(entry.data.data()), entry.data.size());
        const std::string format = Word(kVersion) + Word((entry.dataDescriptor ? 8 : 0) | (entry.encrypted ? 1 : 0)) +
                                   Word(entry.deflated ? Z_DEFLATED : 0) + Word(kDosTime) + Word(kDosDate);
        const std::string sums = Long(checksum + entry.wrongChecksum) + Long(packed.size()) +
                                 Long(entry.claimedSize ? entry.claimedSize : entry.data.size());

        directory += "PK\1\2" + Word(entry.host << 8 | kVersion) + format + sums + Word(entry.name.size()) +
                     std::string(8, '\0') + Long(entry.attributes) + Long(body.size()) + entry.name;
        body += "PK\3\4" + format + (entry.dataDescriptor ? std::string(sums.size(), '\0') : sums) +
                Word(entry.name.size()) + Word(entry.localExtraField.size()) + entry.name + entry.localExtraField +
                packed;
        if (entry.dataDescriptor) body += "PK\7\10" + sums;
    }
    return body + directory + "PK\5\6" + Long(0) + Word(entries.size()) + Word(entries.size()) +
           Long(directory.size()) + Long(body.size()) + Word(0);
}

}  // namespace zav::ornivex::printer::test
