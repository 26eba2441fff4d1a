#include "core/module.h"

#include <atomic>

namespace zav::ornivex {
namespace {

std::atomic<HMODULE> g_module;

}  // namespace

HMODULE GetLibraryModule() { return g_module; }

void SetLibraryModule(HMODULE module) { g_module = module; }

}  // namespace zav::ornivex
