#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "printer/block.h"

namespace standin {

struct PrintEvent {
    const char* name;
    DWORD pipeCode;
};

inline constexpr PrintEvent kPrintInit{"PrintInit", 0xE70001};
inline constexpr PrintEvent kPrintUpdate{"PrintUpdate", 0xE70002};
inline constexpr PrintEvent kPrintStart{"PrintStart", 0xE70003};
inline constexpr PrintEvent kPageStart{"PageStart", 0xE70004};
inline constexpr PrintEvent kPrintEnd{"PrintEnd", 0xE70005};

inline constexpr LRESULT kRefusal = 0x30;
inline constexpr LRESULT kSecondRefusal = 0x130;

UINT MessageOf(const PrintEvent& event);

/// The top-level windows whose class is the communication name.
std::vector<HWND> ReceiverWindows();

// Each gives the receiver's answer; none when it is not there, its window hangs, or it has not answered within half a
// minute.
std::optional<LRESULT> SendToWindow(HWND window, const PrintEvent& event, UINT job, LPARAM value);
std::optional<LRESULT> SendOverPipe(const PrintEvent& event, UINT job, LPARAM value);

/// One request and its reply over a pipe, with the same patience. None unless the reply has exactly that size.
std::optional<Block> Transact(const std::wstring& pipeName, Block request, DWORD replySize);

}  // namespace standin
