#pragma once

// Where a running application meets its clients: a message-only window whose title holds its marshalled class
// factory. Unlike an entry in Wine's table of classes, it goes when the process is killed.
#include <objbase.h>

#include <string>

namespace standin::office {

/// Whether all clients share one process of this program.
bool IsSingleInstance(const std::wstring& program);

HWND OpenRendezvous(const std::wstring& program, IClassFactory& factory, WNDPROC procedure);
/// That of the process `processId`, or of any process for 0. Null when there is none.
HWND FindRendezvous(const std::wstring& program, DWORD processId = 0);
HRESULT CreateInstanceAt(HWND rendezvous, REFIID iid, void** result);

}  // namespace standin::office
