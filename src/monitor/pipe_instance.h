#pragma once

#include <windows.h>

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/event.h"
#include "core/stopwatch.h"
#include "core/unique_handle.h"
#include "system/accounts.h"

namespace zav::ornivex::printer {

class PipeServerError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// What a client of one of the library's pipes may ask for: GENERIC_READ | GENERIC_WRITE, and never the right to change
/// the pipe's rights or owner. Writing includes creating instances, which no client can: the server makes every
/// instance that the pipe may have at its start, and holds them until it stops.
inline constexpr DWORD kPipeClientRights = FILE_GENERIC_READ | FILE_GENERIC_WRITE;

/// The rights on a pipe that the accounts with these SIDs (in text form) may open as clients.
std::wstring MakePipeSecurity(std::initializer_list<std::wstring> clientSids);

/// A pipe on which each connection carries one request and one reply, both of a fixed size.
struct PipeService {
    std::wstring name;
    DWORD requestSize;
    DWORD replySize;
    /// Fills in the reply, which starts out zeroed. When it throws, the client is dropped without one.
    std::function<void(std::span<const std::byte> request, std::span<std::byte> reply, const PipeClient& client)>
        handler;
    /// Who may connect, in the security descriptor language.
    std::wstring security = MakePipeSecurity({L"WD"});
    DWORD instanceCount = 1;
    /// How long a client may take to send its request, and again to take the reply.
    DWORD patienceMs = 5000;
};

/// One end of a pipe, which serves client after client. It always has one operation under way.
///
/// Whatever a client does only costs that client its connection. Failures of the pipe are thrown as PipeServerError.
class PipeInstance {
public:
    /// The `first` instance fails when the name is taken. `service` must outlive this object.
    PipeInstance(const PipeService& service, bool first);
    PipeInstance(const PipeInstance&) = delete;
    PipeInstance& operator=(const PipeInstance&) = delete;
    ~PipeInstance() { CancelOperation(); }

    /// Signalled when the operation has finished.
    HANDLE GetEvent() const { return m_finished.Get(); }
    /// The milliseconds until the client has taken too long; INFINITE without a client.
    DWORD GetTimeLeft() const;

    /// Takes the next step if the operation has finished, or drops a client whose time is up.
    void Advance();

private:
    enum class State { kConnecting, kReading, kWriting, kAwaitingHangUp };

    void Create(bool first);
    void Connect();
    void Reconnect();
    void CompleteIo();
    void StartIo(State state);
    void CancelOperation();

    const PipeService& m_service;
    std::vector<std::byte> m_request;
    std::vector<std::byte> m_reply;
    const Event m_finished{Event::kManualReset};
    OVERLAPPED m_operation{};
    UniqueHandle m_pipe;
    bool m_pending = false;
    State m_state = State::kConnecting;
    Stopwatch m_inState;
};

}  // namespace zav::ornivex::printer
