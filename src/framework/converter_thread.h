#pragma once

#include <atomic>

#include "core/event.h"
#include "core/thread_base.h"
#include "framework/conversion_work.h"

namespace zav::ornivex::printer {

/// A pooled worker, with a COM apartment of its own, that converts for whoever has claimed it.
class CConverterThread : public core::CThreadBase {
public:
    ~CConverterThread() override { Stop(); }

    /// Starts the thread and waits until it is ready for work. False when it could not get that far.
    bool StartThread();
    /// Ends the thread once a conversion in progress is over.
    void Stop();

    /// Reserves the worker for one caller. False when someone has it.
    bool Claim() { return !m_claimed.exchange(true); }
    void Release() { m_claimed = false; }

    enum class Submission { kConverted, kWorkerEnded, kLeftBehind };

    /// Has the worker convert, and dispatches the caller's messages until it has; or, with `giveUp`, until that tells
    /// the caller to stop waiting, when the worker is left to convert on.
    Submission Submit(CPDFConverter& converter, CConversionInfo& request, prnConversionResult& result,
                      WaitAfterFailedWatch* giveUp = nullptr);

private:
    DWORD Run() override;

    std::atomic<bool> m_claimed = false;
    std::atomic<bool> m_busy = false;  // Hands the three members below to the worker, and back.
    CPDFConverter* m_converter = nullptr;
    CConversionInfo* m_request = nullptr;
    prnConversionResult m_result = prnConversionUnknownError;
    std::atomic<bool> m_quit = false;
    Event m_wake{Event::kAutoReset};
    Event m_idle{Event::kManualReset};
};

}  // namespace zav::ornivex::printer
