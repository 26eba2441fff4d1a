#pragma once

#include <windows.h>

namespace zav::ornivex::printer {

/// Sets up the process-wide state when the library is loaded as `module`.
void AttachLibrary(HMODULE module) noexcept;

/// Undoes AttachLibrary when the library is unloaded.
void DetachLibrary() noexcept;

}  // namespace zav::ornivex::printer
