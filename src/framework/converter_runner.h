#pragma once

#include "core/co_init_handler.h"
#include "core/thread_base.h"
#include "framework/pdf_converter.h"

namespace zav::ornivex::printer {

/// A thread, with a COM apartment of its own, for a single conversion.
class CConverterRunner : public core::CThreadBase {
public:
    CConverterRunner(CPDFConverter& converter, CConversionInfo& request) : m_converter{converter}, m_request{request} {}
    ~CConverterRunner() override { WaitWithMessagePump(nullptr, INFINITE); }

    /// Valid once the thread has ended.
    prnConversionResult GetResult() const { return m_result; }

private:
    DWORD Run() override {
        core::CCoInitHandler com;
        if (SUCCEEDED(com.Initialize(COINIT_APARTMENTTHREADED))) m_result = m_converter.Convert(&m_request);
        return m_result;
    }

    CPDFConverter& m_converter;
    CConversionInfo& m_request;
    prnConversionResult m_result = prnConversionUnknownError;
};

}  // namespace zav::ornivex::printer
