#include <windows.h>

#include "library/lifetime.h"

extern "C" BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, LPVOID) {
    if (reason == DLL_PROCESS_ATTACH) zav::ornivex::printer::AttachLibrary(module);
    if (reason == DLL_PROCESS_DETACH) zav::ornivex::printer::DetachLibrary();
    return TRUE;
}
