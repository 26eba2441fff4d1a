/*
 * Runs one worker thread that converts one request at a time and hands the result back through
 * m_busy and two events. StartThread waits for the first m_idle. Submit then stores the pointers,
 * raises m_busy and sets m_wake; Run answers by storing the result, clearing m_busy and setting
 * m_idle.
 */
#include "framework/converter_thread.h"

#include "core/co_init_handler.h"
#include "core/errors.h"

namespace zav::ornivex::printer {

bool CConverterThread::StartThread() {
    if (!m_wake || !m_idle || !Start()) return false;
    WaitForEventOrEnd(m_idle.Get());
    return IsRunning();
}

void CConverterThread::Stop() {
    m_quit = true;
    m_wake.Set();
    WaitWithMessagePump(nullptr, INFINITE);
}

CConverterThread::Submission CConverterThread::Submit(CPDFConverter& converter, CConversionInfo& request,
                                                      prnConversionResult& result, WaitAfterFailedWatch* giveUp) {
    m_converter = &converter;
    m_request = &request;
    // Reset before the wake: done later, it could wipe out a quick worker's answer.
    m_idle.Reset();
    m_busy = true;
    m_wake.Set();
    while (WaitForEventOrEnd(m_idle.Get(), giveUp ? WaitAfterFailedWatch::kStepMs : INFINITE) == WAIT_TIMEOUT) {
        // The worker still uses both pointers after this return, so the converter and the request
        // must outlive its conversion.
        if (giveUp->IsOver()) return Submission::kLeftBehind;
    }
    if (m_busy) return Submission::kWorkerEnded;
    result = m_result;
    return Submission::kConverted;
}

DWORD CConverterThread::Run() {
    core::CCoInitHandler com;
    if (FAILED(com.Initialize(COINIT_APARTMENTTHREADED))) return MAXDWORD;

    m_idle.Set();
    while (!m_quit && m_wake.Wait(INFINITE)) {
        // Stop wakes the thread without work; the loop condition then sees m_quit.
        if (!m_busy) continue;
        m_result = ValueOr(prnConversionUnknownError, [this] { return m_converter->Convert(m_request); });
        m_busy = false;
        m_idle.Set();
    }
    return 0;
}

}  // namespace zav::ornivex::printer
