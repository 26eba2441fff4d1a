#pragma once

#include <memory>

#include "core/co_init_handler.h"
#include "core/thread_base.h"
#include "framework/conversion_work.h"

namespace zav::ornivex::printer {

/// A thread, with a COM apartment of its own, for a single conversion.
class CConverterRunner : public core::CThreadBase {
public:
    explicit CConverterRunner(std::shared_ptr<ConversionWork> work) : m_work{std::move(work)} {}
    ~CConverterRunner() override { WaitWithMessagePump(nullptr, INFINITE); }

    /// Valid once the thread has ended.
    prnConversionResult GetResult() const { return m_result; }

private:
    DWORD Run() override {
        core::CCoInitHandler com;
        if (SUCCEEDED(com.Initialize(COINIT_APARTMENTTHREADED))) m_result = m_work->Convert();
        return m_result;
    }

    const std::shared_ptr<ConversionWork> m_work;
    prnConversionResult m_result = prnConversionUnknownError;
};

}  // namespace zav::ornivex::printer
