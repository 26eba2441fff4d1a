#include "framework/conversion_work.h"

#include <cstring>

namespace zav::ornivex::printer {

ConversionWork::ConversionWork(std::unique_ptr<IConverter> made, const CConversionInfo& source)
    : owned{std::move(made)}, converter{AsPDFConverter(*owned)}, request{source} {
    if (const void* record = source.GetCustomInfo()) {
        options.resize(static_cast<std::size_t>(source.GetCustomInfoSize()));
        std::memcpy(options.data(), record, options.size());
    }
    request.SetCustomInfo(options.empty() ? nullptr : options.data(), options.size());
}

void ConversionWork::CopyRequestTo(CConversionInfo& to) const {
    void* const record = to.GetCustomInfo();
    const std::uint64_t size = to.GetCustomInfoSize();
    to = request;
    to.SetCustomInfo(record, size);
}

bool WaitAfterFailedWatch::IsOver() {
    if (!m_monitor.HasFailed()) {
        m_sinceFailure.reset();
        return false;
    }
    if (!m_sinceFailure) {
        m_sinceFailure.emplace();
        m_grace = m_monitor.GetGraceAfterWatch();
    }
    return m_grace != INFINITE && m_sinceFailure->Elapsed() >= m_grace + kEndStepsMs;
}

}  // namespace zav::ornivex::printer
