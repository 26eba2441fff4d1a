#include <zavprnlib/converter_manager.h>

#include <mutex>
#include <ranges>
#include <vector>

#include "core/errors.h"
#include "core/scope_exit.h"
#include "core/thread_base.h"
#include "framework/converter_thread.h"

namespace zav::ornivex::printer {

class CConverterManager::Pool : public std::enable_shared_from_this<Pool> {
public:
    using Worker = std::shared_ptr<CConverterThread>;

    void Open() {
        const std::scoped_lock lock{m_lock};
        m_whileOpen = shared_from_this();
    }

    bool IsOpen() const {
        const std::scoped_lock lock{m_lock};
        return m_whileOpen != nullptr;
    }

    // Gives the workers, oldest first.
    std::vector<Worker> Close() {
        const std::scoped_lock lock{m_lock};
        m_whileOpen.reset();
        return std::exchange(m_workers, {});
    }

    // Takes a worker out of the pool for good: Terminate no longer waits for it.
    void Retire(const Worker& worker) {
        const std::scoped_lock lock{m_lock};
        std::erase(m_workers, worker);
    }

    // A claimed worker, or null.
    Worker CheckOut() {
        std::unique_lock lock{m_lock};
        if (!m_whileOpen) return nullptr;
        for (const Worker& worker : m_workers) {
            if (worker->Claim()) return worker;
        }

        // Starting dispatches the caller's messages, whose handlers may come back here.
        lock.unlock();
        const auto worker = std::make_shared<CConverterThread>();
        if (!worker->Claim() || !worker->StartThread()) return nullptr;
        lock.lock();
        if (m_whileOpen) m_workers.push_back(worker);
        return worker;
    }

private:
    mutable std::mutex m_lock;
    std::vector<Worker> m_workers;
    // An open pool outlives its managers: waiting for workers while the library is being unloaded would never end.
    std::shared_ptr<Pool> m_whileOpen;
};

CConverterManager& CConverterManager::GetConverterManager() {
    static CConverterManager manager;
    return manager;
}

CConverterManager::CConverterManager() : m_pool{std::make_shared<Pool>()} {}
CConverterManager::CConverterManager(const CConverterManager&) = default;
CConverterManager& CConverterManager::operator=(const CConverterManager&) = default;
CConverterManager::~CConverterManager() = default;

void CConverterManager::Initialize() { m_pool->Open(); }

int CConverterManager::Initialized() const { return m_pool->IsOpen(); }

void CConverterManager::Terminate() {
    const std::vector<Pool::Worker> workers = m_pool->Close();
    for (const Pool::Worker& worker : workers | std::views::reverse) worker->Stop();
}

int CConverterManager::Convert(IConverter* converter, CConversionInfo* request, prnConversionResult* result) {
    prnConversionResult outcome = prnConversionUnknownError;
    const bool submitted = converter && request && ValueOr(false, [&] {
                               const Pool::Worker worker = m_pool->CheckOut();
                               if (!worker) return false;
                               const ScopeExit checkIn{[&] { worker->Release(); }};
                               return worker->Submit(AsPDFConverter(*converter), *request, outcome) ==
                                      CConverterThread::Submission::kConverted;
                           });
    if (result) *result = outcome;
    return submitted;
}

}  // namespace zav::ornivex::printer

namespace zav::ornivex::printer {

std::optional<prnConversionResult> PooledConversion::Run(CConverterManager& manager,
                                                         const std::shared_ptr<ConversionWork>& work) {
    return ValueOr(std::optional{prnConversionUnknownError}, [&]() -> std::optional<prnConversionResult> {
        const std::shared_ptr<CConverterManager::Pool> pool = manager.m_pool;
        CConverterManager::Pool::Worker worker = pool->CheckOut();
        if (!worker) return prnConversionUnknownError;
        WaitAfterFailedWatch giveUp{work->Monitor()};
        prnConversionResult result = prnConversionUnknownError;
        const auto submission = worker->Submit(work->converter, work->request, result, &giveUp);
        worker->Release();
        if (submission != CConverterThread::Submission::kLeftBehind)
            return submission == CConverterThread::Submission::kConverted ? result : prnConversionUnknownError;

        pool->Retire(worker);
        // The thread that waits for the worker owns it alone, so that nobody else ends up waiting for it.
        core::RunOnNewThread([worker = std::move(worker), work = work]() mutable {
            worker->Stop();
            worker.reset();
            work.reset();
        });
        return std::nullopt;
    });
}

}  // namespace zav::ornivex::printer
