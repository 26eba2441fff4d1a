#pragma once

#include <windows.h>

#include <initializer_list>

namespace zav::ornivex {

// These functions dispatch the messages of `window`, or all of the calling thread's when it is null. A WM_QUIT that
// they meet is posted again when they return, so that it still ends the message loop it was meant for.

/// Dispatches messages until the queue is empty.
void PumpMessages(HWND window);

/// Waits for any of `objects`: WAIT_OBJECT_0 plus its index, WAIT_TIMEOUT or WAIT_FAILED.
DWORD WaitForAnyWithMessagePump(std::initializer_list<HANDLE> objects, DWORD ms, HWND window = nullptr);

/// Waits `ms`: WAIT_TIMEOUT or WAIT_FAILED. With 0 it dispatches nothing.
DWORD SleepWithMessagePump(HWND window, DWORD ms);

}  // namespace zav::ornivex
