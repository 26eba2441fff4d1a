#include "fuzzing.h"
#include "web/help/chm_reader.h"

namespace zav::ornivex::printer::test {

void Fuzz(Bytes input) {
    MayReject([&] { Check(ParseChmDirectory(input).size() <= input.size()); });

    // Every file that the listing names takes a byte of the directory at least, and a folder one more.
    const ReadAt read = [input](std::uint64_t offset, std::span<std::uint8_t> into) {
        std::ranges::copy(input.subspan(offset, into.size()), into.begin());
    };
    std::uint64_t names = 0;
    MayReject([&] {
        WalkChmListing(input.size(), read, {}, [&](const ChmListedFile& file) { names += 1 + file.folders; });
        Check(names <= input.size());
    });
}

}  // namespace zav::ornivex::printer::test
