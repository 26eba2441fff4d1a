#include <gmock/gmock.h>

#include "core/windowed_reader.h"

namespace zav::ornivex::test {
namespace {

constexpr std::size_t kSourceSize = 3 * WindowedReader::kWindowSize + 123;

struct CountedSource {
    std::vector<std::uint8_t> bytes = [] {
        std::vector<std::uint8_t> pattern(kSourceSize);
        for (std::size_t at = 0; at < pattern.size(); ++at) pattern[at] = static_cast<std::uint8_t>(at % 251);
        return pattern;
    }();
    std::uint64_t bytesRead = 0;
    ReadAt read = [this](std::uint64_t offset, std::span<std::uint8_t> into) {
        bytesRead += into.size();
        std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(offset), into.size(), into.begin());
    };

    std::vector<std::uint8_t> At(std::uint64_t offset, std::size_t count) const {
        return {bytes.begin() + static_cast<std::ptrdiff_t>(offset),
                bytes.begin() + static_cast<std::ptrdiff_t>(offset + count)};
    }
};

std::vector<std::uint8_t> Copy(Bytes bytes) { return {bytes.begin(), bytes.end()}; }

TEST(WindowedReader, AWalkInOrderReadsEachByteOnceAcrossItsWindows) {
    CountedSource source;
    WindowedReader reader{source.read, kSourceSize, "past the end"};
    for (std::size_t count = 7; reader.Remaining() >= count; count = count * 3 % 1000 + 1) {
        const std::uint64_t at = reader.Position();
        ASSERT_EQ(Copy(reader.Take(count)), source.At(at, count)) << "at " << at;
    }
    // What a take across a window's end needs again is read again, and nothing more.
    EXPECT_LT(source.bytesRead, kSourceSize + 4 * 1000);
}

TEST(WindowedReader, SeeksAndSlicesReadWhereTheyPointAndNeverBeyond) {
    CountedSource source;
    WindowedReader reader{source.read, kSourceSize, "past the end"};
    reader.Seek(kSourceSize - 10);
    EXPECT_EQ(reader.LittleEndian<std::uint16_t>(),
              source.bytes[kSourceSize - 10] | source.bytes[kSourceSize - 9] << 8);
    reader.Seek(5);
    EXPECT_EQ(Copy(reader.Take(3)), source.At(5, 3));

    WindowedReader slice = reader.Slice(WindowedReader::kWindowSize - 2, 6);
    EXPECT_EQ(Copy(slice.Take(4)), source.At(WindowedReader::kWindowSize - 2, 4));
    EXPECT_THROW(slice.Take(3), std::runtime_error);
    EXPECT_THROW(slice.Skip(3), std::runtime_error);
    EXPECT_THROW(slice.Seek(7), std::runtime_error);
    EXPECT_THROW(reader.Slice(kSourceSize - 1, 2), std::runtime_error);
    EXPECT_THROW(reader.Take(WindowedReader::kWindowSize + 1), std::runtime_error);
}

}  // namespace
}  // namespace zav::ornivex::test
