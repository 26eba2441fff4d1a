// A service cannot drive the Office applications, so it has such conversions done in the interactive user's session.
#include <zavprnlib/print_job.h>

#include <memory>
#include <utility>

#include "core/errors.h"
#include "core/guid.h"
#include "core/message_pump.h"
#include "core/module.h"
#include "core/stopwatch.h"
#include "core/text.h"
#include "framework/job_deletion_watch.h"
#include "framework/job_type.h"
#include "framework/print_out_pipe.h"
#include "framework/session_client.h"
#include "monitor/event_pipe.h"
#include "monitor/message_server.h"
#include "system/session.h"

namespace zav::ornivex::printer {
namespace {

constexpr DWORD kStepMs = 100;
// The far side ends its conversion at the same time-outs, and this lets it say so first.
constexpr DWORD kFarSideGraceMs = 5000;

DWORD Graced(long timeout) { return timeout <= 0 ? 0 : static_cast<DWORD>(timeout) + kFarSideGraceMs; }

// The call into the session client, on a thread of its own, so that the calling thread can dispatch its messages and
// give up on a call that does not return. What the thread uses it owns with the caller.
struct SessionCall {
    std::vector<std::uint8_t> block;
    SessionResult result;
    bool carriedOut = false;
};

DWORD WINAPI CallSessionClient(void* argument) {
    const std::unique_ptr<std::shared_ptr<SessionCall>> owner{static_cast<std::shared_ptr<SessionCall>*>(argument)};
    SessionCall& call = **owner;
    call.carriedOut = Attempt([&] { call.result = InjectPrintOut(call.block); });
    return 0;
}

UniqueHandle StartSessionCall(const std::shared_ptr<SessionCall>& call) {
    auto argument = std::make_unique<std::shared_ptr<SessionCall>>(call);
    UniqueHandle thread{CreateThread(nullptr, 0, CallSessionClient, argument.get(), 0, nullptr)};
    if (thread) argument.release();
    return thread;
}

// Success once the thread has ended; otherwise the time-out that ran out while the far side made no progress.
prnConversionResult AwaitSessionCall(HANDLE thread, const PrintOutRelay& relay, const CConversionInfo& request) {
    const Stopwatch sinceStart;
    Stopwatch sinceProgress;
    unsigned events = 0;
    while (WaitForAnyWithMessagePump({thread}, kStepMs) != WAIT_OBJECT_0) {
        if (const unsigned count = relay.GetEventCount(); std::exchange(events, count) != count)
            sinceProgress.Restart();
        const bool begun = relay.HasBegun();
        if (!begun && sinceProgress.HasReached(Graced(request.GetInitializationTimeout())))
            return prnConversionInitTimeout;
        if (begun && sinceProgress.HasReached(Graced(request.GetPageConversionTimeout())))
            return prnConversionPageTimeout;
        if (sinceStart.HasReached(Graced(request.GetFileConversionTimeout()))) return prnConversionFileTimeout;
    }
    return prnConversionSuccess;
}

}  // namespace

prnPrintJobType CPrintJob::_GetSessionJobType(const wchar_t* input, bool byFileType) const {
    // The session comes first, as classifying the input is dear. Not knowing it only fails an Office job, below.
    if (!IsWindowsVistaOrLater() || ValueOr(kServiceSessionId, GetCurrentSessionId) != kServiceSessionId)
        return prnJobNone;
    const prnPrintJobType type = GetCurrentPrintJobType(input);
    if (!IsOfficeAutomationJobType(type) || GetCurrentSessionId() != kServiceSessionId) return prnJobNone;
    const bool needsDesktop = byFileType ? CPrintJob::IsInteractiveUserSession(type) : IsInteractiveUserSession(type);
    return needsDesktop ? type : prnJobNone;
}

void CPrintJob::PrintOutWithSessionInjection(const CConversionInfo& request, prnPrintJobType type) {
    const std::wstring pipeName =
        MakePipeName(FieldText(m_state.productInfo.communicationName), core::CGUID{}.GetText());
    const auto call = std::make_shared<SessionCall>();
    call->block = BuildSessionRequest(type, pipeName, request, *GetSetting());

    LiveJobListener job{*this};
    const auto relay = std::make_shared<PrintOutRelay>(job);
    auto dispatcher = std::make_unique<PipeDispatcher>(MakePrintOutService(pipeName, relay));
    dispatcher->StartServing();
    const UniqueHandle thread = StartSessionCall(call);
    const prnConversionResult timeout =
        thread ? AwaitSessionCall(thread.Get(), *relay, request) : prnConversionUnknownError;

    relay->Stop();
    // A thread that is given up on runs on in the library's code. The pipe's thread can only be held up by a listener
    // that does not return, and then hears of no further event.
    if (timeout != prnConversionSuccess) PinLibraryCode();
    if (!dispatcher->StopWithin(WaitLimit(Graced(request.GetPageConversionTimeout())))) {
        PinLibraryCode();
        dispatcher.release();
    }

    // Its listener has deleted it: nothing is left to take the results.
    if (job.IsJobDeleted()) throw CPrintException{prnInvalidParameter};
    if (timeout != prnConversionSuccess) m_state.conversionResult = timeout;
    Require(timeout == prnConversionSuccess && call->carriedOut, prnInternalError);
    Require(call->result.failure == prnSuccess, call->result.failure);
    m_state.conversionResult = call->result.conversion;
    // Refused before it printed, whatever the far side made of that.
    if (relay->HasWithheldSecrets()) {
        m_state.conversionResult = prnConversionInitError;
        m_state.printerResult = prnPrinterCanceled;
    }
}

}  // namespace zav::ornivex::printer
