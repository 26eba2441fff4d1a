#pragma once

// The printer-event pipe, which carries print events to a printer monitor whose window the sender cannot see.
#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "monitor/print_events.h"

namespace zav::ornivex::printer {

#pragma pack(push, 1)
struct EventPipeRequest {
    std::uint32_t code;
    std::uint64_t jobNumber;
    std::int64_t value;
};
#pragma pack(pop)
static_assert(sizeof(EventPipeRequest) == 20);

/// The receiver's answer.
using EventPipeReply = std::int64_t;

std::uint32_t PipeCodeOf(PrintEvent event);
/// None for any other code.
std::optional<PrintEvent> PrintEventOfPipeCode(std::uint32_t code);

/// The name of one of the product's pipes.
std::wstring MakePipeName(std::wstring_view communicationName, std::wstring_view suffix);
std::wstring MakePrinterEventPipeName(std::wstring_view communicationName);

/// Sends one request and waits up to `timeoutMs`, dispatching messages, for a reply of exactly `replySize` bytes.
bool PipeTransact(const std::wstring& pipeName, const void* request, DWORD requestSize, void* reply, DWORD replySize,
                  DWORD timeoutMs);

/// The answer, or none when the event was not delivered.
std::optional<LRESULT> SendEventOverPipe(std::wstring_view communicationName, PrintEvent event, DWORD jobNumber,
                                         LPARAM value, DWORD timeoutMs);

}  // namespace zav::ornivex::printer
