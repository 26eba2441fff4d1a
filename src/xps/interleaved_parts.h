#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace zav::ornivex::printer {

/// The parts of a package that are stored as pieces: "<part>/[0].piece", "<part>/[1].piece" ...
/// "<part>/[n].last.piece", which the archive may hold in any order and among other entries.
class InterleavedParts {
public:
    struct Part {
        std::wstring name;
        std::vector<std::size_t> entries;  ///< The entries of its pieces, in the order of the pieces.
    };

    /// Notes the entry when its name is that of a piece. False when it is not one.
    bool Add(std::wstring_view entryName, std::size_t entryIndex);

    /// Every part with its pieces in order. Throws std::runtime_error when a part lacks a piece or has one twice.
    std::vector<Part> Join() const;

private:
    struct Piece {
        std::size_t number;
        bool last;
        std::size_t entry;
    };

    std::map<std::wstring, std::vector<Piece>, std::less<>> m_parts;
};

}  // namespace zav::ornivex::printer
