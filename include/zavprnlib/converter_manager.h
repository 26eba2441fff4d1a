#pragma once

#include <memory>

#include "conversion_info.h"
#include "converter.h"
#include "results.h"

namespace zav::ornivex::printer {

/// A pool of worker threads that are kept between conversions. Until the client initialises it, every conversion gets
/// a thread of its own. Copies share one pool.
class ZAVPRN_API CConverterManager {
public:
    /// The manager that all jobs of the process use.
    static CConverterManager& GetConverterManager();

    CConverterManager(const CConverterManager& other);
    CConverterManager& operator=(const CConverterManager& other);
    /// Stops no thread: that is what Terminate is for.
    virtual ~CConverterManager();

    void Initialize();
    int Initialized() const;
    /// Ends the workers, waiting for conversions in progress. Call it before the library is unloaded.
    void Terminate();

    /// Runs a conversion on an idle worker, or a new one, and dispatches the caller's messages until it is over.
    /// Returns 0 when no worker could be had.
    int Convert(IConverter* converter, CConversionInfo* request, prnConversionResult* result);

private:
    class Pool;
    friend class PooledConversion;

    CConverterManager();

    std::shared_ptr<Pool> m_pool;
};

}  // namespace zav::ornivex::printer
