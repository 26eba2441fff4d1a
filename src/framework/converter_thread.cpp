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

bool CConverterThread::Submit(CPDFConverter& converter, CConversionInfo& request, prnConversionResult& result) {
    m_converter = &converter;
    m_request = &request;
    m_idle.Reset();
    m_busy = true;
    m_wake.Set();
    WaitForEventOrEnd(m_idle.Get());
    if (m_busy) return false;
    result = m_result;
    return true;
}

DWORD CConverterThread::Run() {
    core::CCoInitHandler com;
    if (FAILED(com.Initialize(COINIT_APARTMENTTHREADED))) return MAXDWORD;

    m_idle.Set();
    while (!m_quit && m_wake.Wait(INFINITE)) {
        if (!m_busy) continue;
        m_result = ValueOr(prnConversionUnknownError, [this] { return m_converter->Convert(m_request); });
        m_busy = false;
        m_idle.Set();
    }
    return 0;
}

}  // namespace zav::ornivex::printer
