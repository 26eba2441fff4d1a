#pragma once

#include <string>
#include <string_view>

#include "core/byte_reader.h"

namespace zav::ornivex::printer {

/// The data of the first processing instruction named `target` in the prolog of an XML document, read from the ASCII
/// characters of its markup alone, whatever encodes the rest; empty when there is none. Such an instruction lies
/// before the root element and before any document type, outside comments; anything else ahead of it, or a prolog that
/// ends before the instruction does, leaves none. A unit is a byte, or two bytes when a byte-order mark or the
/// opening "<?" says so.
std::wstring FindInstructionInAsciiProlog(Bytes prolog, std::wstring_view target);

}  // namespace zav::ornivex::printer
