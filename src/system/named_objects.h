#pragma once

#include <windows.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "core/unique_handle.h"
#include "system/user_only_objects.h"

namespace zav::ornivex::printer {

/// A handle that copies share; the last one closes it. It is null after a failed creation or opening.
class SharedHandle {
public:
    HANDLE Get() const { return m_handle ? m_handle->Get() : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    void Release() { m_handle.reset(); }

    /// Whose object the name led to, when it was made or opened.
    NamedObjectOwner Owner() const { return m_owner; }

protected:
    void Adopt(HANDLE handle) { Adopt(UniqueHandle{handle}); }
    void Adopt(UniqueHandle handle) { m_handle = std::make_shared<UniqueHandle>(std::move(handle)); }
    void Adopt(std::pair<UniqueHandle, NamedObjectOwner> made) {
        m_owner = made.second;
        Adopt(std::move(made.first));
    }

private:
    std::shared_ptr<UniqueHandle> m_handle;
    NamedObjectOwner m_owner = NamedObjectOwner::kNone;
};

/// A mutex of the current user's. One that another account has made under the name is never used: the holder is then
/// null, and Owner says why.
class CNamedMutex : public SharedHandle {
public:
    CNamedMutex() = default;
    /// Opens the mutex; with `create` it is made when missing, for the current user alone.
    CNamedMutex(const wchar_t* name, bool create, bool inheritable);
};

/// Asked now and then while a caller waits: false gives up. An empty one waits without limit.
using KeepWaiting = std::function<bool()>;

/// Holds a named mutex. A mutex whose holder died counts as acquired; a null mutex is not waited for.
class CMutexLock {
public:
    explicit CMutexLock(const CNamedMutex& mutex, DWORD ms = INFINITE);
    /// Waits in steps of `stepMs`, asking `keepWaiting` after each step in which the mutex was not had.
    CMutexLock(const CNamedMutex& mutex, DWORD stepMs, const KeepWaiting& keepWaiting);
    CMutexLock(const CMutexLock&) = delete;
    CMutexLock& operator=(const CMutexLock&) = delete;
    ~CMutexLock() { Unlock(); }

    bool IsHeld() const { return static_cast<bool>(m_held); }
    void Unlock();

private:
    void Acquire(const CNamedMutex& mutex, DWORD ms);

    CNamedMutex m_held;
};

/// Tells the current user's processes something for as long as a process holds it: the system removes the mark with
/// its last handle, so that a process that is killed leaves none behind. One that another account has made under the
/// name is never used, as with CNamedMutex, and counts as absent.
class NamedMark : public SharedHandle {
public:
    NamedMark() = default;
    /// Makes the mark, or holds it too when another process of the user has made it.
    explicit NamedMark(const std::wstring& name);

    /// Whether a process of the current user holds the mark.
    static bool IsHeld(const std::wstring& name);
};

/// Read-write memory, backed by the paging file, that the current user's processes share by name. One that another
/// account has made under the name is never used, as with CNamedMutex.
class CNamedFileMapping : public SharedHandle {
public:
    void Open(const wchar_t* name, bool inheritable);
    /// Opens the mapping if it exists; else makes it for the current user alone. A null name makes an unnamed one.
    void Create(const wchar_t* name, DWORD size, bool inheritable);
};

/// A read-write view of a whole mapping.
class CMappedView {
public:
    void Map(const CNamedFileMapping& mapping);
    void Unmap() { m_view.Reset(); }
    /// Null unless the view holds at least `needed` committed bytes.
    void* GetView(std::size_t needed) const;

private:
    Unique<void*, &UnmapViewOfFile> m_view;
};

}  // namespace zav::ornivex::printer
