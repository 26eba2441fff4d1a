#pragma once

#include <windows.h>

#include <cstdint>
#include <utility>

namespace zav::ornivex {

/// Owns a Windows handle that `Close` releases. Null and INVALID_HANDLE_VALUE both count as none.
template <class Handle, auto Close>
class Unique {
public:
    Unique() = default;
    explicit Unique(Handle handle) : m_handle{reinterpret_cast<std::intptr_t>(handle) == -1 ? nullptr : handle} {}
    Unique(Unique&& other) noexcept : m_handle{std::exchange(other.m_handle, nullptr)} {}
    Unique& operator=(Unique other) noexcept {
        std::swap(m_handle, other.m_handle);
        return *this;
    }
    ~Unique() { Reset(); }

    explicit operator bool() const { return m_handle != nullptr; }
    Handle Get() const { return m_handle; }

    /// For functions that return a handle through a pointer.
    Handle* Put() {
        Reset();
        return &m_handle;
    }

    void Reset() {
        if (m_handle) Close(std::exchange(m_handle, nullptr));
    }

private:
    Handle m_handle = nullptr;
};

using UniqueHandle = Unique<HANDLE, &CloseHandle>;
using UniqueKey = Unique<HKEY, &RegCloseKey>;

}  // namespace zav::ornivex
