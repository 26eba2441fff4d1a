#include "core/module.h"

#include <atomic>

namespace zav::ornivex {
namespace {

std::atomic<HMODULE> g_module;

}  // namespace

HMODULE GetLibraryModule() { return g_module; }

void SetLibraryModule(HMODULE module) { g_module = module; }

void PinLibraryCode() {
    HMODULE module = nullptr;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_PIN,
                       reinterpret_cast<const wchar_t*>(&PinLibraryCode), &module);
}

}  // namespace zav::ornivex
