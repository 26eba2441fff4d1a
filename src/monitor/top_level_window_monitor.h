#pragma once

#include "core/event.h"
#include "core/thread_base.h"

namespace zav::ornivex::printer {

/// Hides the progress windows that hosts show while they print, from Start until Stop or its own end.
class CTopLevelWindowMonitor : public core::CThreadBase {
public:
    ~CTopLevelWindowMonitor() override { Stop(); }

    void Stop();

private:
    DWORD Run() override;

    Event m_stop{Event::kManualReset};
};

}  // namespace zav::ornivex::printer
