#pragma once

#include <windows.h>

#include <vector>

#include "core/unique_handle.h"

namespace zav::ornivex::printer {

/// While it lives, Word's questions about margins outside the printable area are answered with Yes. Word asks them even
/// when its alerts are off. Only the windows of the process `wordPid` are watched, none of another program.
class MarginWarningHook {
public:
    explicit MarginWarningHook(DWORD wordPid);

private:
    std::vector<Unique<HHOOK, &UnhookWindowsHookEx>> m_hooks;
};

}  // namespace zav::ornivex::printer
