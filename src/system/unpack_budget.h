#pragma once

#include <algorithm>
#include <cstdint>
#include <stdexcept>

namespace zav::ornivex::printer {

/// Thrown when a package would unpack to more than its budget.
class PackageTooLarge : public std::runtime_error {
public:
    PackageTooLarge() : std::runtime_error{"Package would take too much disk"} {}
};

/// What reading one package may write to the disk: its unpacked parts with their files and folders, and its links file.
/// No package that a real writer makes comes near these limits; one that passes them was made to fill the disk, such as
/// one whose entries all point at one compressed stream, whose names make folders in folders, or whose document names
/// one page full of links again and again.
class UnpackBudget {
public:
    /// The most that one part may unpack to.
    static constexpr std::uint64_t kEntryBytes = std::uint64_t{1} << 30;
    /// The most that a package may unpack to in all.
    static constexpr std::uint64_t kTotalBytes = std::uint64_t{4} << 30;
    /// A package may unpack to this many times its own size ...
    static constexpr std::uint64_t kRatio = 200;
    /// ... or to this much, whatever its size.
    static constexpr std::uint64_t kAlwaysAllowed = std::uint64_t{64} << 20;
    /// What a file or a folder takes of the disk, however little it holds.
    static constexpr std::uint64_t kBlockBytes = 4096;

    explicit UnpackBudget(std::uint64_t packageSize)
        : m_left{std::min(kTotalBytes, std::max(kAlwaysAllowed, packageSize * kRatio))} {}

    /// Whether one part may unpack to `bytes`, whatever the rest of the package takes.
    static bool FitsPart(std::uint64_t bytes) { return bytes <= kEntryBytes; }

    /// Takes the file of a part with what it unpacks to; false, taking nothing, when that passes a limit.
    bool TakePart(std::uint64_t bytes) { return FitsPart(bytes) && Take(bytes + kBlockBytes); }
    /// Takes a folder that unpacking makes.
    bool TakeFolder() { return Take(kBlockBytes); }
    /// Takes a piece of the links file; false, taking nothing, when too little is left.
    bool Take(std::uint64_t bytes) {
        if (bytes > m_left) return false;
        m_left -= bytes;
        return true;
    }

private:
    std::uint64_t m_left;
};

}  // namespace zav::ornivex::printer
