#include "xps/unpack_plan.h"

#include <map>

namespace zav::ornivex::printer {

UnpackPlan PlanUnpacking(std::size_t entryCount, const ClaimReader& claimOf, UnpackBudget& budget,
                         const ReadingWatch& watch) {
    UnpackPlan plan{std::vector<bool>(entryCount)};
    InterleavedParts interleaved;
    std::map<std::size_t, std::uint64_t> pieceSizes;
    for (std::size_t index = 0; index < entryCount; ++index) {
        watch.Check();
        ZipEntryClaim claim;
        if (!claimOf(index, claim)) continue;
        if (interleaved.Add(claim.name, index)) {
            if (!UnpackBudget::FitsPart(claim.uncompressedSize)) throw PackageTooLarge{};
            plan.pieces[index] = true;
            pieceSizes.emplace(index, claim.uncompressedSize);
        } else if (!budget.TakePart(claim.uncompressedSize)) {
            throw PackageTooLarge{};
        }
    }
    plan.joined = interleaved.Join();
    for (const InterleavedParts::Part& part : plan.joined) {
        std::uint64_t size = 0;
        for (const std::size_t index : part.entries) {
            // Each piece fits a part, so the sum cannot overflow before it is refused.
            size += pieceSizes.at(index);
            if (!UnpackBudget::FitsPart(size)) throw PackageTooLarge{};
        }
        if (!budget.TakePart(size)) throw PackageTooLarge{};
    }
    return plan;
}

}  // namespace zav::ornivex::printer
