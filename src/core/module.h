#pragma once

#include <windows.h>

namespace zav::ornivex {

/// The library's own module while it is loaded, else null.
HMODULE GetLibraryModule();
void SetLibraryModule(HMODULE module);

/// Keeps the module that holds this code loaded for the rest of the process, for a thread that is given up on.
void PinLibraryCode();

}  // namespace zav::ornivex
