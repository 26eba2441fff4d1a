#pragma once

#include <zavprnlib/converter_manager.h>

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "core/stopwatch.h"
#include "framework/pdf_converter.h"

namespace zav::ornivex::printer {

/// One conversion as a thread of its own runs it: the converter with its print monitor, and the request with its
/// option record. The caller and the thread share it, so that a thread that the caller has stopped waiting for still
/// has all that it uses.
struct ConversionWork {
    /// Copies `request` and the option record that it points to.
    ConversionWork(std::unique_ptr<IConverter> owned, const CConversionInfo& request);
    ConversionWork(const ConversionWork&) = delete;
    ConversionWork& operator=(const ConversionWork&) = delete;

    prnConversionResult Convert() { return converter.Convert(&request); }
    CPrintMonitor& Monitor() { return *converter.GetPrintMonitor(); }
    /// Gives `to` what the conversion has made of the request, keeping its own option record.
    void CopyRequestTo(CConversionInfo& to) const;

    const std::unique_ptr<IConverter> owned;
    CPDFConverter& converter;
    std::vector<std::byte> options;
    CConversionInfo request;
};

/// Tells a caller that waits for a conversion's thread when to stop waiting. A host whose calls keep that thread once
/// its watch has failed is ended when the grace after the watch has passed, which fails the calls; unless another
/// conversion follows the host, to which it is left, calls and all. So the caller waits for the grace and the steps
/// that end a conversion, and no longer.
class WaitAfterFailedWatch {
public:
    explicit WaitAfterFailedWatch(const CPrintMonitorBase& monitor) : m_monitor{monitor} {}

    /// The step in which a waiting caller asks.
    static constexpr DWORD kStepMs = 100;

    bool IsOver();

private:
    /// What a conversion takes to end once the calls into its host have failed.
    static constexpr DWORD kEndStepsMs = 2000;

    const CPrintMonitorBase& m_monitor;
    std::optional<Stopwatch> m_sinceFailure;
    DWORD m_grace = INFINITE;
};

/// PrintOut's road into the manager's pool.
class PooledConversion {
public:
    /// Runs `work` on a worker of the pool, dispatching the caller's messages meanwhile. None when the caller has
    /// stopped waiting for it (see WaitAfterFailedWatch): that worker then leaves the pool, and converts on alone.
    static std::optional<prnConversionResult> Run(CConverterManager& manager,
                                                  const std::shared_ptr<ConversionWork>& work);
};

}  // namespace zav::ornivex::printer
