#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/reading_watch.h"
#include "system/unpack_budget.h"
#include "xps/interleaved_parts.h"

namespace zav::ornivex::printer {

/// What the central directory says of an entry, known before any of it is unpacked.
struct ZipEntryClaim {
    std::wstring name;  ///< Sanitised.
    std::uint64_t uncompressedSize = 0;
};

/// What unpacking a package will write, as its central directory tells it.
struct UnpackPlan {
    std::vector<bool> pieces;  ///< By entry: whether it is a piece of a part stored as pieces.
    std::vector<InterleavedParts::Part> joined;
};

/// Gives the claim of an entry; false when its header cannot be read, which leaves the entry out.
using ClaimReader = std::function<bool(std::size_t index, ZipEntryClaim& claim)>;

/// Takes from `budget` all that the `entryCount` entries claim, so that a package that passes it is refused before
/// anything is written. A part stored as pieces counts as the one part that they make. Throws PackageTooLarge past
/// the budget, ReadingAbandoned as `watch` does, and std::runtime_error when the pieces of a part do not fit together.
UnpackPlan PlanUnpacking(std::size_t entryCount, const ClaimReader& claimOf, UnpackBudget& budget,
                         const ReadingWatch& watch);

}  // namespace zav::ornivex::printer
