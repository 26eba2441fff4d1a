#include "framework/print_out_pipe.h"

#include <stdexcept>
#include <utility>

#include "core/unique_handle.h"
#include "monitor/message_server.h"
#include "system/accounts.h"
#include "system/user_only_objects.h"

namespace zav::ornivex::printer {
namespace {

// The far side's requests come one a connection, all from one process. Any other local client gets nothing: the
// replies hold the job's passwords, and a forged end could fail a conversion that succeeded.
class FarSideGuard {
public:
    FarSideGuard() : m_serviceAccount{CurrentUserSidText()} {}

    // The session client chooses the session, so any user who works at the machine may be the far side's.
    std::wstring GetPipeSecurity() const { return MakePipeSecurity({m_serviceAccount, L"IU"}); }

    bool Admits(const PipeClient& client) {
        const DWORD pid = client.GetProcessId();
        if (m_farSide) return pid == m_farSideId;
        if (pid == 0 || !MayBeFarSide(client)) return false;
        // Held open, so that no other process can come to have its id.
        m_farSide = UniqueHandle{OpenProcess(SYNCHRONIZE, FALSE, pid)};
        m_farSideId = pid;
        return static_cast<bool>(m_farSide);
    }

private:
    // It works in an active session, as that session's user or under the service's own account.
    bool MayBeFarSide(const PipeClient& client) const {
        const std::optional<DWORD> session = client.GetSessionId();
        const std::wstring account = client.GetUserSid();
        if (!session || account.empty()) return false;
        const std::wstring sessionUser = ActiveSessionUserFunction()(*session);
        return !sessionUser.empty() && (account == sessionUser || account == m_serviceAccount);
    }

    const std::wstring m_serviceAccount;
    UniqueHandle m_farSide;
    DWORD m_farSideId = 0;
};

}  // namespace

prnMonitorResponse PrintOutRelay::Relay(const PrintOutRequest& request, FlatPrintJobInfo& changedInfo) {
    if (m_stopped) throw std::runtime_error{"PrintOut message server error: the print-out has been given up"};
    ++m_events;
    const auto relayWithInfo = [&](auto event) {
        CPrintJobInfo info{request.info};
        const prnMonitorResponse response = (m_job->*event)(request.jobId, &info);
        info.Serialize(changedInfo);
        return response;
    };
    switch (request.code) {
        case PrintOutRequest::kInit: m_begun = true; return relayWithInfo(&IPrinterEventListener::OnPrinterInit);
        case PrintOutRequest::kUpdate: return relayWithInfo(&IPrinterEventListener::OnPrinterUpdate);
        case PrintOutRequest::kStart: return m_job->OnPrinterStart(request.jobId);
        case PrintOutRequest::kPageStart: return m_job->OnPageStart(request.jobId, request.page);
        case PrintOutRequest::kEnd: return m_job->OnPrinterEnd(request.jobId, request.printerResult);
    }
    throw std::runtime_error{"PrintOut message server error: invalid message code"};
}

PipeService MakePrintOutService(std::wstring pipeName, std::shared_ptr<PrintOutRelay> relay) {
    const auto guard = std::make_shared<FarSideGuard>();
    PipeService service = MakePipeService<PrintOutRequest, PrintOutReply>(
        std::move(pipeName),
        [guard, relay](const PrintOutRequest& request, PrintOutReply& reply, const PipeClient& client) {
            if (!guard->Admits(client)) throw std::runtime_error{"PrintOut message server error: not the far side"};
            reply.response = relay->Relay(request, reply.info);
        });
    service.security = guard->GetPipeSecurity();
    return service;
}

}  // namespace zav::ornivex::printer
