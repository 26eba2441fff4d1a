#include "library/lifetime.h"

#include "core/errors.h"
#include "core/module.h"
#include "core/monitor_window_base.h"
#include "web/office_suite/process_pool.h"

namespace zav::ornivex::printer {

void AttachLibrary(HMODULE module) noexcept {
    SetLibraryModule(module);
    core::InitWindowClassRegistry();
}

void DetachLibrary() noexcept {
    Attempt([] { COpenOfficeProcessPool::GetProcessPool().Terminate(); });
    core::ReleaseWindowClassRegistry();
    SetLibraryModule(nullptr);
}

}  // namespace zav::ornivex::printer
