#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/byte_reader.h"
#include "core/reading_watch.h"
#include "core/windowed_reader.h"

namespace zav::ornivex::printer {

/// The default topic that a compiled help file names in its internal file "/#SYSTEM"; empty when it names none.
/// Throws std::runtime_error, without a message, when the file is damaged. Only the ranges that the walk needs are
/// read, a window at a time, so that memory stays the same however large the file is. The walk looks at `watch` before
/// each chunk of the directory, and lets ReadingAbandoned through.
std::string ParseChmDirectory(std::uint64_t fileSize, const ReadAt& read, const ReadingWatch& watch = {});
/// The same for a help file held in memory.
std::string ParseChmDirectory(Bytes file);

/// A file that a help file's directory lists, as an unpacker writes it.
struct ChmListedFile {
    std::uint32_t folders;  ///< The folders that its name leads through, counted again for every file.
    std::uint64_t bytes;
};

/// Calls `visit` for every file that the listing chunks of a help file's directory name, in their order, whatever its
/// section. Throws as ParseChmDirectory does, and lets through what `visit` throws.
void WalkChmListing(std::uint64_t fileSize, const ReadAt& read, const ReadingWatch& watch,
                    const std::function<void(const ChmListedFile&)>& visit);

}  // namespace zav::ornivex::printer
