#include "printer/receivers.h"

#include "printer/product.h"
#include "support/text.h"

namespace standin {
namespace {

constexpr DWORD kPatienceMs = 30'000;

using Handle = std::unique_ptr<void, decltype(&CloseHandle)>;

#pragma pack(push, 1)
struct PipeRequest {
    std::uint32_t code;
    std::uint64_t job;
    std::int64_t value;
};
#pragma pack(pop)
static_assert(sizeof(PipeRequest) == 20);

Handle ConnectToPipe(const std::wstring& name) {
    for (const ULONGLONG deadline = GetTickCount64() + kPatienceMs; GetTickCount64() < deadline;) {
        const HANDLE pipe = CreateFileW(name.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                        FILE_FLAG_OVERLAPPED, nullptr);
        if (pipe != INVALID_HANDLE_VALUE) return {pipe, CloseHandle};
        if (GetLastError() != ERROR_PIPE_BUSY) break;
        WaitNamedPipeW(name.c_str(), 250);
    }
    return {nullptr, CloseHandle};
}

BOOL CALLBACK CollectReceiver(HWND window, LPARAM found) {
    wchar_t name[256]{};
    GetClassNameW(window, name, static_cast<int>(std::size(name)));
    if (std::wstring_view{name} == kCommunicationName) reinterpret_cast<std::vector<HWND>*>(found)->push_back(window);
    return TRUE;
}

}  // namespace

UINT MessageOf(const PrintEvent& event) { return RegisterWindowMessageW((L"ZAVOrnivex7_" + Wide(event.name)).c_str()); }

std::vector<HWND> ReceiverWindows() {
    std::vector<HWND> found;
    EnumWindows(CollectReceiver, reinterpret_cast<LPARAM>(&found));
    return found;
}

std::optional<LRESULT> SendToWindow(HWND window, const PrintEvent& event, UINT job, LPARAM value) {
    DWORD_PTR answer = 0;
    if (IsHungAppWindow(window)) return std::nullopt;
    if (!SendMessageTimeoutW(window, MessageOf(event), job, value, SMTO_ABORTIFHUNG, kPatienceMs, &answer))
        return std::nullopt;
    return static_cast<LRESULT>(answer);
}

std::optional<LRESULT> SendOverPipe(const PrintEvent& event, UINT job, LPARAM value) {
    const std::wstring name = std::wstring{L"\\\\.\\pipe\\"} + kCommunicationName + L"_bcast1";
    const PipeRequest request{event.pipeCode, job, value};
    std::int64_t answer = 0;
    const std::optional<Block> reply = Transact(name, Block::CopyOf(&request, sizeof request), sizeof answer);
    if (!reply) return std::nullopt;
    reply->bytes.copy(reinterpret_cast<char*>(&answer), sizeof answer);
    return answer;
}

std::optional<Block> Transact(const std::wstring& pipeName, Block request, DWORD replySize) {
    const Handle pipe = ConnectToPipe(pipeName);
    DWORD mode = PIPE_READMODE_MESSAGE;
    if (!pipe || !SetNamedPipeHandleState(pipe.get(), &mode, nullptr, nullptr)) return std::nullopt;

    const Handle done{CreateEventW(nullptr, TRUE, FALSE, nullptr), CloseHandle};
    OVERLAPPED transfer{};
    transfer.hEvent = done.get();
    Block reply = Block::Zeroed(replySize);
    DWORD size = 0;
    if (!TransactNamedPipe(pipe.get(), request.bytes.data(), static_cast<DWORD>(request.bytes.size()),
                           reply.bytes.data(), replySize, &size, &transfer)) {
        if (GetLastError() != ERROR_IO_PENDING) return std::nullopt;
        if (WaitForSingleObject(done.get(), kPatienceMs) != WAIT_OBJECT_0) CancelIo(pipe.get());
    }
    if (!GetOverlappedResult(pipe.get(), &transfer, &size, TRUE) || size != replySize) return std::nullopt;
    return reply;
}

}  // namespace standin
