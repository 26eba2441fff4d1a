// A service cannot drive the Office applications, so it has such conversions done in the interactive user's session.
#include <zavprnlib/print_job.h>

#include "core/errors.h"
#include "core/guid.h"
#include "core/text.h"
#include "framework/job_type.h"
#include "framework/print_out_pipe.h"
#include "framework/session_client.h"
#include "monitor/event_pipe.h"
#include "monitor/message_server.h"
#include "system/session.h"

namespace zav::ornivex::printer {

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
    const std::vector<std::uint8_t> block = BuildSessionRequest(type, pipeName, request, *GetSetting());

    PipeDispatcher dispatcher{MakePrintOutService(pipeName, *this)};
    dispatcher.StartServing();
    SessionResult result;
    const bool carriedOut = Attempt([&] { result = InjectPrintOut(block); });
    dispatcher.Stop();

    Require(carriedOut, prnInternalError);
    Require(result.failure == prnSuccess, result.failure);
    m_state.conversionResult = result.conversion;
}

}  // namespace zav::ornivex::printer
