#pragma once

#include <string>

#include "core/byte_reader.h"
#include "core/windowed_reader.h"

namespace zav::ornivex::printer {

/// The default topic that a compiled help file names in its internal file "/#SYSTEM"; empty when it names none.
/// Throws std::runtime_error, without a message, when the file is damaged. Only the ranges that the walk needs are
/// read, a window at a time, so that memory stays the same however large the file is.
std::string ParseChmDirectory(std::uint64_t fileSize, const ReadAt& read);
/// The same for a help file held in memory.
std::string ParseChmDirectory(Bytes file);

}  // namespace zav::ornivex::printer
