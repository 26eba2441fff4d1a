#pragma once

#include <windows.h>

#include "core/unique_handle.h"

namespace zav::ornivex {

/// An unnamed event that starts out not signalled.
class Event {
public:
    enum Kind { kAutoReset, kManualReset };

    explicit Event(Kind kind) : m_handle{CreateEventW(nullptr, kind == kManualReset, FALSE, nullptr)} {}

    explicit operator bool() const { return static_cast<bool>(m_handle); }
    HANDLE Get() const { return m_handle.Get(); }

    void Set() const { SetEvent(Get()); }
    void Reset() const { ResetEvent(Get()); }
    /// True when the event was signalled within `ms`. Dispatches no messages.
    bool Wait(DWORD ms) const { return WaitForSingleObject(Get(), ms) == WAIT_OBJECT_0; }

private:
    UniqueHandle m_handle;
};

}  // namespace zav::ornivex
