#include "system/named_objects.h"

#include <utility>

namespace zav::ornivex::printer {
namespace {

constexpr DWORD kReadWrite = FILE_MAP_READ | FILE_MAP_WRITE;

// Tells an opened object from a made one, as the functions that create do.
HANDLE Opened(HANDLE object) {
    if (object) SetLastError(ERROR_ALREADY_EXISTS);
    return object;
}

}  // namespace

CNamedMutex::CNamedMutex(const wchar_t* name, bool create, bool inheritable) {
    Adopt(CreateUserOnlyObject(inheritable, [&](SECURITY_ATTRIBUTES* security) {
        if (create) return CreateMutexW(security, FALSE, name);
        return Opened(OpenMutexW(SYNCHRONIZE | MUTEX_MODIFY_STATE | READ_CONTROL, inheritable, name));
    }));
}

CMutexLock::CMutexLock(const CNamedMutex& mutex, DWORD ms) { Acquire(mutex, ms); }

CMutexLock::CMutexLock(const CNamedMutex& mutex, DWORD stepMs, const KeepWaiting& keepWaiting) {
    if (!keepWaiting) stepMs = INFINITE;
    for (Acquire(mutex, stepMs); mutex && !IsHeld() && keepWaiting();) Acquire(mutex, stepMs);
}

void CMutexLock::Acquire(const CNamedMutex& mutex, DWORD ms) {
    if (!mutex) return;
    const DWORD outcome = WaitForSingleObject(mutex.Get(), ms);
    if (outcome == WAIT_OBJECT_0 || outcome == WAIT_ABANDONED) m_held = mutex;
}

void CMutexLock::Unlock() {
    if (m_held) ReleaseMutex(m_held.Get());
    m_held.Release();
}

NamedMark::NamedMark(const std::wstring& name) {
    Adopt(CreateUserOnlyObject(
        false, [&](SECURITY_ATTRIBUTES* security) { return CreateEventW(security, TRUE, FALSE, name.c_str()); }));
}

bool NamedMark::IsHeld(const std::wstring& name) {
    const UniqueHandle mark{OpenEventW(SYNCHRONIZE | READ_CONTROL, FALSE, name.c_str())};
    return mark && IsOwnedByCurrentUser(mark.Get());
}

void CNamedFileMapping::Open(const wchar_t* name, bool inheritable) {
    Adopt(CreateUserOnlyObject(inheritable, [&](SECURITY_ATTRIBUTES*) {
        return Opened(OpenFileMappingW(kReadWrite | READ_CONTROL, inheritable, name));
    }));
}

void CNamedFileMapping::Create(const wchar_t* name, DWORD size, bool inheritable) {
    // Nobody can open an unnamed one: only those who get its handle can use it.
    if (!name) {
        SECURITY_ATTRIBUTES attributes{sizeof attributes, nullptr, inheritable};
        return Adopt(CreateFileMappingW(INVALID_HANDLE_VALUE, &attributes, PAGE_READWRITE, 0, size, nullptr));
    }
    Adopt(CreateUserOnlyObject(inheritable, [&](SECURITY_ATTRIBUTES* security) {
        return CreateFileMappingW(INVALID_HANDLE_VALUE, security, PAGE_READWRITE, 0, size, name);
    }));
}

void CMappedView::Map(const CNamedFileMapping& mapping) {
    m_view = decltype(m_view){MapViewOfFile(mapping.Get(), kReadWrite, 0, 0, 0)};
}

void* CMappedView::GetView(std::size_t needed) const {
    MEMORY_BASIC_INFORMATION region;
    const bool usable = m_view && VirtualQuery(m_view.Get(), &region, sizeof region) == sizeof region &&
                        region.State == MEM_COMMIT && region.BaseAddress == m_view.Get() && region.RegionSize >= needed;
    return usable ? m_view.Get() : nullptr;
}

}  // namespace zav::ornivex::printer
