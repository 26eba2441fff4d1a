#pragma once

#include <string>

#include "core/byte_reader.h"

namespace zav::ornivex::printer {

/// The default topic that a compiled help file names in its internal file "/#SYSTEM"; empty when it names none.
/// Throws std::runtime_error, without a message, when the file is damaged.
std::string ParseChmDirectory(Bytes file);

}  // namespace zav::ornivex::printer
