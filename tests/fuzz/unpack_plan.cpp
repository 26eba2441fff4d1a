#include <unzip.h>

#include <algorithm>
#include <cstring>
#include <set>

#include "fuzzing.h"
#include "xps/part_names.h"
#include "xps/unpack_plan.h"

namespace zav::ornivex::printer::test {
namespace {

/// The input as the archive that minizip reads, through file functions over memory.
struct Memory {
    Bytes bytes;
    std::uint64_t position = 0;
};

Memory& MemoryOf(void* stream) { return *static_cast<Memory*>(stream); }

zlib_filefunc64_def FunctionsOver(Memory& memory) {
    return {
        .zopen64_file = [](void* opaque, const void*, int) { return opaque; },
        .zread_file =
            [](void*, void* stream, void* target, uLong size) {
                Memory& file = MemoryOf(stream);
                const std::uint64_t count = std::min<std::uint64_t>(
                    size, file.bytes.size() - std::min<std::uint64_t>(file.position, file.bytes.size()));
                if (count > 0)
                    std::copy_n(file.bytes.data() + file.position, count, static_cast<std::uint8_t*>(target));
                file.position += count;
                return static_cast<uLong>(count);
            },
        .ztell64_file = [](void*, void* stream) -> ZPOS64_T { return MemoryOf(stream).position; },
        .zseek64_file =
            [](void*, void* stream, ZPOS64_T offset, int origin) {
                Memory& file = MemoryOf(stream);
                if (origin == ZLIB_FILEFUNC_SEEK_CUR) offset += file.position;
                if (origin == ZLIB_FILEFUNC_SEEK_END) offset += file.bytes.size();
                file.position = offset;
                return 0L;
            },
        .zclose_file = [](void*, void*) { return 0; },
        .zerror_file = [](void*, void*) { return 1; },
        .opaque = &memory,
    };
}

}  // namespace

// The input is an archive. Whatever its central directory says, the plan marks as pieces exactly the entries of the
// parts that it joins, each once, and a plan is made only within the budget of a package of that size.
void Fuzz(Bytes input) {
    Memory memory{input};
    zlib_filefunc64_def functions = FunctionsOver(memory);
    const unzFile zip = unzOpen2_64("", &functions);
    if (!zip) return;
    std::vector<unz64_file_pos> entries;
    for (int step = unzGoToFirstFile(zip); step == UNZ_OK && entries.size() < 100'000; step = unzGoToNextFile(zip))
        unzGetFilePos64(zip, &entries.emplace_back());

    std::uint64_t claimed = 0;
    const ClaimReader claimOf = [&](std::size_t index, ZipEntryClaim& claim) {
        unz_file_info64 header;
        char name[261]{};
        if (unzGoToFilePos64(zip, &entries.at(index)) != UNZ_OK ||
            unzGetCurrentFileInfo64(zip, &header, name, 260, nullptr, 0, nullptr, 0) != UNZ_OK)
            return false;
        claim = {SanitizeEntryName(AsText({reinterpret_cast<const std::uint8_t*>(name), std::strlen(name)})),
                 header.uncompressed_size};
        claimed += std::min<std::uint64_t>(header.uncompressed_size, UnpackBudget::kEntryBytes);
        return true;
    };
    UnpackBudget budget{input.size()};
    try {
        const UnpackPlan plan = PlanUnpacking(entries.size(), claimOf, budget, {});
        Check(plan.pieces.size() == entries.size());
        std::set<std::size_t> joined;
        for (const auto& [part, pieces] : plan.joined) {
            for (const std::size_t entry : pieces) Check(plan.pieces.at(entry) && joined.insert(entry).second);
        }
        Check(joined.size() == static_cast<std::size_t>(std::ranges::count(plan.pieces, true)));
        // Whatever its entries say, a planned package claims no more than its budget.
        Check(claimed <= std::max(UnpackBudget::kAlwaysAllowed, input.size() * UnpackBudget::kRatio));
    } catch (const PackageTooLarge&) {
    } catch (const std::runtime_error&) {
        // Pieces that do not fit together.
    }
    unzClose(zip);
}

}  // namespace zav::ornivex::printer::test
