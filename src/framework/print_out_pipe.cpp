#include "framework/print_out_pipe.h"

#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>

#include "core/unique_handle.h"
#include "monitor/exchange_file.h"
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
        if (pid == 0) return false;
        if (m_farSide && m_farSideProcess) return pid == m_farSide->pid;
        const std::optional<Identity> identity = Identify(client, pid);
        if (!identity) return false;
        // A process whose id could not be held is known by what the pipe tells of each of its requests.
        if (m_farSide) return *identity == *m_farSide;
        if (!MayBeFarSide(*identity)) return false;
        m_farSide = identity;
        m_farSideProcess = client.HoldProcess();
        return true;
    }

    // Whether the job's secrets may go to the far side that was admitted: one of the service's own account, or one in
    // the only session where a user works, who is then the user whom the session client must have chosen.
    bool MayTakeSecrets() const {
        return m_farSide && (m_farSide->account == m_serviceAccount || IsOnlyActiveUserSession(m_farSide->session));
    }

private:
    struct Identity {
        DWORD pid;
        DWORD session;
        std::wstring account;

        bool operator==(const Identity&) const = default;
    };

    static std::optional<Identity> Identify(const PipeClient& client, DWORD pid) {
        const std::optional<DWORD> session = client.GetSessionId();
        std::wstring account = client.GetUserSid();
        if (!session || account.empty()) return std::nullopt;
        return Identity{pid, *session, std::move(account)};
    }

    // It works in an active session, as that session's user or under the service's own account.
    bool MayBeFarSide(const Identity& identity) const {
        const std::wstring sessionUser = ActiveSessionUserFunction()(identity.session);
        return !sessionUser.empty() && (identity.account == sessionUser || identity.account == m_serviceAccount);
    }

    const std::wstring m_serviceAccount;
    std::optional<Identity> m_farSide;
    UniqueHandle m_farSideProcess;
};

// Whether the listener has put into the job information a secret that the far side did not send.
bool AddsSecrets(CPrintJobInfo& changed, const FlatPrintJobInfo& sent) {
    const auto record = std::make_unique<_t_BCastOption>(*changed.GetBCastOption());
    return WithholdSecrets(*record, *CPrintJobInfo{sent}.GetBCastOption());
}

}  // namespace

prnMonitorResponse PrintOutRelay::Relay(const PrintOutRequest& request, FlatPrintJobInfo& changedInfo,
                                        bool secretsMayGo) {
    if (m_stopped) throw std::runtime_error{"PrintOut message server error: the print-out has been given up"};
    ++m_events;
    const auto relayWithInfo = [&](auto event) {
        CPrintJobInfo info{request.info};
        const prnMonitorResponse response = (m_job->*event)(request.jobId, &info);
        // Printed without its passwords, the PDF would not be what the job asked for.
        if (!secretsMayGo && AddsSecrets(info, request.info)) {
            changedInfo = request.info;
            m_withheldSecrets = true;
            return response == prnMonitorContinue ? prnMonitorCancel : response;
        }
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
            const bool carriesInfo = request.code == PrintOutRequest::kInit || request.code == PrintOutRequest::kUpdate;
            reply.response = relay->Relay(request, reply.info, !carriesInfo || guard->MayTakeSecrets());
        });
    service.security = guard->GetPipeSecurity();
    return service;
}

}  // namespace zav::ornivex::printer
