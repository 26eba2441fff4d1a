#include "monitor/pipe_instance.h"

#include <sddl.h>

#include <algorithm>
#include <cwchar>
#include <utility>

#include "core/errors.h"

namespace zav::ornivex::printer {
namespace {

void Check(bool succeeded, const char* failure) {
    if (!succeeded) throw PipeServerError{failure};
}

// Wine ignores FILE_FLAG_FIRST_PIPE_INSTANCE.
bool HasOtherInstances(HANDLE pipe) {
    DWORD instances = 0;
    return GetNamedPipeHandleStateW(pipe, nullptr, &instances, nullptr, nullptr, nullptr, 0) && instances > 1;
}

}  // namespace

std::wstring MakePipeSecurity(std::initializer_list<std::wstring> clientSids) {
    const auto entry = [](DWORD rights, const std::wstring& sid) {
        wchar_t mask[16];
        swprintf(mask, std::size(mask), L"0x%lx", rights);
        return L"(A;;" + std::wstring{mask} + L";;;" + sid + L")";
    };
    // Nobody may change the rights or the owner: the owner's entry takes the place of what its account could otherwise
    // do.
    std::wstring security = L"D:P" + entry(kPipeClientRights, L"OW");
    for (const std::wstring& sid : clientSids) security += entry(kPipeClientRights, sid);
    return security;
}

PipeInstance::PipeInstance(const PipeService& service, bool first)
    : m_service{service}, m_request(service.requestSize), m_reply(service.replySize) {
    m_operation.hEvent = m_finished.Get();
    Create(first);
    Connect();
}

void PipeInstance::Create(bool first) {
    Unique<PSECURITY_DESCRIPTOR, &LocalFree> security;
    if (m_finished && ConvertStringSecurityDescriptorToSecurityDescriptorW(m_service.security.c_str(), SDDL_REVISION_1,
                                                                           security.Put(), nullptr)) {
        SECURITY_ATTRIBUTES attributes{sizeof attributes, security.Get(), FALSE};
        const DWORD openMode = PIPE_ACCESS_DUPLEX | FILE_FLAG_OVERLAPPED | (first ? FILE_FLAG_FIRST_PIPE_INSTANCE : 0);
        const DWORD pipeMode = PIPE_TYPE_MESSAGE | PIPE_READMODE_MESSAGE | PIPE_WAIT | PIPE_REJECT_REMOTE_CLIENTS;
        const DWORD bufferSize = std::max(m_service.requestSize, m_service.replySize);
        m_pipe = UniqueHandle{CreateNamedPipeW(m_service.name.c_str(), openMode, pipeMode, m_service.instanceCount,
                                               bufferSize, bufferSize, 0, &attributes)};
    }
    Check(m_pipe && !(first && HasOtherInstances(m_pipe.Get())), "CreateNamedPipe failed");
}

DWORD PipeInstance::GetTimeLeft() const {
    if (m_state == State::kConnecting) return INFINITE;
    return m_service.patienceMs - std::min(m_inState.Elapsed(), m_service.patienceMs);
}

void PipeInstance::Advance() {
    if (m_finished.Wait(0)) {
        CompleteIo();
    } else if (GetTimeLeft() == 0) {
        Reconnect();
    }
}

void PipeInstance::Connect() {
    m_state = State::kConnecting;
    const DWORD outcome = ConnectNamedPipe(m_pipe.Get(), &m_operation) ? ERROR_SUCCESS : GetLastError();
    m_pending = outcome == ERROR_IO_PENDING;
    if (m_pending) return;
    // A client has come already, and may even have gone again.
    Check(outcome == ERROR_PIPE_CONNECTED || outcome == ERROR_NO_DATA, "ConnectNamedPipe failed");
    StartIo(State::kReading);
}

void PipeInstance::Reconnect() {
    CancelOperation();
    Check(DisconnectNamedPipe(m_pipe.Get()), "DisconnectNamedPipe failed");
    Connect();
}

void PipeInstance::CompleteIo() {
    DWORD size = 0;
    const bool succeeded = GetOverlappedResult(m_pipe.Get(), &m_operation, &size, FALSE);
    m_pending = false;

    const auto handleRequest = [this] {
        std::ranges::fill(m_reply, std::byte{});
        m_service.handler(m_request, m_reply, PipeClient{m_pipe.Get()});
    };
    if (m_state == State::kConnecting) {
        Check(succeeded, "GetOverlappedResult failed while connecting");
        StartIo(State::kReading);
    } else if (m_state == State::kReading && succeeded && size == m_request.size() && Attempt(handleRequest)) {
        StartIo(State::kWriting);
    } else if (m_state == State::kWriting && succeeded) {
        // Disconnecting now would discard the reply. A read lasts until the client has closed its end.
        StartIo(State::kAwaitingHangUp);
    } else {
        Reconnect();
    }
}

void PipeInstance::StartIo(State state) {
    m_state = state;
    m_inState.Restart();
    const BOOL done = state == State::kWriting
                          ? WriteFile(m_pipe.Get(), m_reply.data(), m_service.replySize, nullptr, &m_operation)
                          : ReadFile(m_pipe.Get(), m_request.data(), m_service.requestSize, nullptr, &m_operation);
    // An operation that is done at once signals the event too.
    m_pending = done || GetLastError() == ERROR_IO_PENDING;
    if (!m_pending) Reconnect();
}

void PipeInstance::CancelOperation() {
    if (!std::exchange(m_pending, false)) return;
    CancelIoEx(m_pipe.Get(), &m_operation);
    m_finished.Wait(INFINITE);
}

}  // namespace zav::ornivex::printer
