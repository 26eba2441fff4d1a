#include "library/lifetime.h"

#include "core/module.h"
#include "core/monitor_window_base.h"

namespace zav::ornivex::printer {

void AttachLibrary(HMODULE module) noexcept {
    SetLibraryModule(module);
    core::InitWindowClassRegistry();
}

void DetachLibrary() noexcept {
    core::ReleaseWindowClassRegistry();
    SetLibraryModule(nullptr);
}

}  // namespace zav::ornivex::printer
