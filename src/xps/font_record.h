#pragma once

#include <string>

#include "xps/font_file.h"

namespace zav::ornivex::printer {

// The two texts by which the printer side recognises a font.

/// The PostScript name, reduced to printable ASCII without blanks so that it stays one field of one line.
/// Throws like TT::FontFile::GetName.
std::string GetPrintableFontName(const TT::FontFile& font);

/// The tag and checksum of every table but 'name', in Base64 without padding.
std::string GetFontFingerprint(const TT::FontFile& font);

}  // namespace zav::ornivex::printer
