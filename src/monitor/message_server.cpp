#include "monitor/message_server.h"

#include <algorithm>

namespace zav::ornivex::printer {

MessageServer::MessageServer(const PipeService& service) {
    for (DWORD index = 0; index < service.instanceCount; ++index) {
        m_instances.push_back(std::make_unique<PipeInstance>(service, index == 0));
        m_events.push_back(m_instances.back()->GetEvent());
    }
}

void MessageServer::WaitAndDispatch() {
    DWORD timeLeft = INFINITE;
    for (const auto& instance : m_instances) timeLeft = std::min(timeLeft, instance->GetTimeLeft());
    MsgWaitForMultipleObjects(static_cast<DWORD>(m_events.size()), m_events.data(), FALSE, timeLeft, QS_ALLINPUT);
    for (const auto& instance : m_instances) instance->Advance();
}

DWORD PipeDispatcher::Run() {
    MessageServer server{m_service};
    AnnounceServing();
    for (;; server.WaitAndDispatch()) {
        for (MSG message; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);) {
            if (message.message == WM_QUIT) return 0;
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
}

}  // namespace zav::ornivex::printer
