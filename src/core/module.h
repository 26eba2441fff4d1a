#pragma once

#include <windows.h>

namespace zav::ornivex {

/// The library's own module while it is loaded, else null.
HMODULE GetLibraryModule();
void SetLibraryModule(HMODULE module);

}  // namespace zav::ornivex
