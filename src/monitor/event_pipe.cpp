#include "monitor/event_pipe.h"

#include "core/event.h"
#include "core/message_pump.h"
#include "core/scope_exit.h"
#include "core/unique_handle.h"

namespace zav::ornivex::printer {
namespace {

// The codes of the other events follow in the order of PrintEvent.
constexpr std::uint32_t kInitPipeCode = 0xE70001;
constexpr DWORD kBusyWaitMs = 250;

UniqueHandle OpenPipe(const std::wstring& name) {
    // Anyone may have made the pipe, so its server may learn who we are but not act as us.
    const auto open = [&] {
        return CreateFileW(name.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                           FILE_FLAG_OVERLAPPED | SECURITY_SQOS_PRESENT | SECURITY_IDENTIFICATION, nullptr);
    };
    const HANDLE pipe = open();
    const bool busy = pipe == INVALID_HANDLE_VALUE && GetLastError() == ERROR_PIPE_BUSY;
    return UniqueHandle{busy && WaitNamedPipeW(name.c_str(), kBusyWaitMs) ? open() : pipe};
}

}  // namespace

std::uint32_t PipeCodeOf(PrintEvent event) { return kInitPipeCode + static_cast<std::uint32_t>(event); }

std::optional<PrintEvent> PrintEventOfPipeCode(std::uint32_t code) {
    for (const PrintEvent event : kPrintEvents) {
        if (PipeCodeOf(event) == code) return event;
    }
    return std::nullopt;
}

std::wstring MakePipeName(std::wstring_view communicationName, std::wstring_view suffix) {
    return std::wstring{L"\\\\.\\pipe\\"}.append(communicationName).append(L"_").append(suffix);
}

std::wstring MakePrinterEventPipeName(std::wstring_view communicationName) {
    return MakePipeName(communicationName, L"bcast1");
}

bool PipeTransact(const std::wstring& pipeName, const void* request, DWORD requestSize, void* reply, DWORD replySize,
                  DWORD timeoutMs) {
    if (!request || requestSize == 0 || !reply || replySize == 0) return false;
    const UniqueHandle pipe = OpenPipe(pipeName);
    const Event done{Event::kManualReset};
    DWORD mode = PIPE_READMODE_MESSAGE;
    if (!pipe || !done || !SetNamedPipeHandleState(pipe.Get(), &mode, nullptr, nullptr)) return false;

    OVERLAPPED transfer{};
    transfer.hEvent = done.Get();
    DWORD received = 0;
    if (!TransactNamedPipe(pipe.Get(), const_cast<void*>(request), requestSize, reply, replySize, nullptr, &transfer)) {
        if (GetLastError() != ERROR_IO_PENDING) return false;
        // The transfer writes to the buffers until it has ended, one way or the other.
        const ScopeExit endTransfer{[&] {
            CancelIoEx(pipe.Get(), &transfer);
            done.Wait(INFINITE);
        }};
        WaitForAnyWithMessagePump({done.Get()}, timeoutMs);
    }
    return GetOverlappedResult(pipe.Get(), &transfer, &received, FALSE) && received == replySize;
}

std::optional<LRESULT> SendEventOverPipe(std::wstring_view communicationName, PrintEvent event, DWORD jobNumber,
                                         LPARAM value, DWORD timeoutMs) {
    const EventPipeRequest request{PipeCodeOf(event), jobNumber, value};
    EventPipeReply answer = kAnswerContinue;
    const std::wstring name = MakePrinterEventPipeName(communicationName);
    if (!PipeTransact(name, &request, sizeof request, &answer, sizeof answer, timeoutMs)) return std::nullopt;
    return answer;
}

}  // namespace zav::ornivex::printer
