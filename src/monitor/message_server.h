#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/message_loop_thread.h"
#include "monitor/pipe_instance.h"

namespace zav::ornivex::printer {

/// The service whose messages are two records, and whose `handler` takes a `const Request&` and a `Reply&`, and the
/// `const PipeClient&` if it asks for it.
template <class Request, class Reply, class Handler>
PipeService MakePipeService(std::wstring name, Handler handler) {
    static_assert(std::is_trivially_copyable_v<Request> && std::is_trivially_copyable_v<Reply>);
    return {std::move(name), sizeof(Request), sizeof(Reply),
            [handler](std::span<const std::byte> request, std::span<std::byte> reply, const PipeClient& client) {
                const auto& typedRequest = *reinterpret_cast<const Request*>(request.data());
                auto& typedReply = *reinterpret_cast<Reply*>(reply.data());
                if constexpr (std::is_invocable_v<Handler, const Request&, Reply&, const PipeClient&>) {
                    handler(typedRequest, typedReply, client);
                } else {
                    handler(typedRequest, typedReply);
                }
            }};
}

/// The instances of a pipe, served by one thread, a request at a time. Throws PipeServerError.
class MessageServer {
public:
    /// `service` must outlive this object.
    explicit MessageServer(const PipeService& service);

    /// Waits until an instance needs attention, and gives it. Returns too when the thread has messages to dispatch.
    void WaitAndDispatch();

private:
    std::vector<std::unique_ptr<PipeInstance>> m_instances;
    std::vector<HANDLE> m_events;
};

/// Runs a MessageServer, and so its handler, on a thread of its own. A failure of the pipe ends the thread.
class PipeDispatcher : public core::MessageLoopThread {
public:
    explicit PipeDispatcher(PipeService service) : m_service{std::move(service)} {}
    ~PipeDispatcher() override { Stop(); }

private:
    DWORD Run() override;

    const PipeService m_service;
};

}  // namespace zav::ornivex::printer
