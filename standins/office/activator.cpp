// Does for the Office classes what the activation service of Windows does: starts the class's LocalServer32 and
// connects the client to it. Wine's own activation looks for the server only once a second, lets one client take the
// server that another has started, and goes on offering a server that was killed.
#include <objbase.h>
#include <shlwapi.h>

#include "office/server/class_factory.h"
#include "office/server/rendezvous.h"

namespace standin::office {
namespace {

using Handle = std::unique_ptr<void, decltype(&CloseHandle)>;

constexpr ULONGLONG kStartLimitMs = 120'000;
constexpr DWORD kPollMs = 5;

std::wstring ServerPath(REFCLSID clsid) {
    wchar_t name[40]{};
    StringFromGUID2(clsid, name, static_cast<int>(std::size(name)));
    wchar_t command[MAX_PATH]{};
    DWORD size = sizeof command;
    RegGetValueW(HKEY_CLASSES_ROOT, (L"CLSID\\" + std::wstring{name} + L"\\LocalServer32").c_str(), nullptr,
                 RRF_RT_REG_SZ, nullptr, command, &size);
    PathRemoveArgsW(command);
    PathUnquoteSpacesW(command);
    return command;
}

/// Null when the server ends, or takes too long, before it is ready.
HWND StartServer(const std::wstring& path) {
    std::wstring command = L'"' + path + L"\" /Automation";
    STARTUPINFOW startup{sizeof startup};
    PROCESS_INFORMATION started{};
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, DETACHED_PROCESS, nullptr, L"C:\\windows",
                        &startup, &started))
        return nullptr;
    const Handle process{started.hProcess, CloseHandle};
    const Handle thread{started.hThread, CloseHandle};

    const ULONGLONG deadline = GetTickCount64() + kStartLimitMs;
    while (WaitForSingleObject(process.get(), kPollMs) == WAIT_TIMEOUT && GetTickCount64() < deadline) {
        if (const HWND rendezvous = FindRendezvous(PathFindFileNameW(path.c_str()), started.dwProcessId))
            return rendezvous;
    }
    return nullptr;
}

HRESULT CreateInNewServer(const std::wstring& path, REFIID iid, void** result) {
    const HWND rendezvous = StartServer(path);
    return rendezvous ? CreateInstanceAt(rendezvous, iid, result) : CO_E_SERVER_EXEC_FAILURE;
}

HRESULT Activate(REFCLSID clsid, REFIID iid, void** result) {
    const std::wstring path = ServerPath(clsid);
    const std::wstring program = PathFindFileNameW(path.c_str());
    if (!IsSingleInstance(program)) return CreateInNewServer(path, iid, result);

    const Handle turn{CreateMutexW(nullptr, FALSE, (L"standin-activation-" + program).c_str()), CloseHandle};
    WaitForSingleObject(turn.get(), INFINITE);
    const std::unique_ptr<void, decltype(&ReleaseMutex)> held{turn.get(), ReleaseMutex};
    const HWND running = FindRendezvous(program);
    if (running && SUCCEEDED(CreateInstanceAt(running, iid, result))) return S_OK;
    return CreateInNewServer(path, iid, result);
}

}  // namespace
}  // namespace standin::office

extern "C" HRESULT WINAPI DllGetClassObject(REFCLSID clsid, REFIID iid, void** result) {
    IClassFactory* factory = new standin::office::ClassFactory{clsid, standin::office::Activate};
    const HRESULT outcome = factory->QueryInterface(iid, result);
    factory->Release();
    return outcome;
}
