#pragma once

#include <windows.h>

#include "core/unique_handle.h"

namespace zav::ornivex::printer {

/// While it lives, Word's questions about margins outside the printable area are answered with Yes, on the whole
/// desktop. Word asks them even when its alerts are off.
class MarginWarningHook {
public:
    MarginWarningHook();

private:
    Unique<HHOOK, &UnhookWindowsHookEx> m_hook;
};

}  // namespace zav::ornivex::printer
