#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "printer/block.h"

namespace standin {

struct Paper {
    WORD number;
    std::wstring name;
    POINT size;  ///< In tenths of a millimetre.
};

/// The built-in papers, and one for each `paper NUMBER NAME WIDTH HEIGHT` of the driver's script.
std::vector<Paper> Papers();

/// The public part of the DEVMODE of a new printer: A4, upright, 600 dpi, colour.
DEVMODEW DefaultLayout(const wchar_t* printer);
/// The public part of the DEVMODE that the spooler keeps for the printer.
DEVMODEW StoredLayout(const wchar_t* printer);
/// Takes over the fields that `changes` flags, and the measures of the paper that results.
void MergeLayout(DEVMODEW& layout, const DEVMODEW& changes);

/// The public part followed by the private one.
Block WholeDevMode(const DEVMODEW& layout, const Block& settings);

}  // namespace standin
