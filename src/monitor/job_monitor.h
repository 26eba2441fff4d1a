#pragma once

#include <zavprnlib/listeners.h>
#include <zavprnlib/product_info.h>

#include <map>
#include <mutex>
#include <string>

#include "core/event.h"
#include "core/thread_base.h"

namespace zav::ornivex::printer {

/// Looks after the print jobs that have begun, and reports those that vanish without announcing their end.
class CJobMonitor : public core::CThreadBase {
public:
    /// The listener is called on this thread, and must outlive it.
    CJobMonitor(const ZAVPRODUCTINFO& productInfo, IJobEventListener& listener);
    ~CJobMonitor() override { Stop(); }

    /// Starts without any job. False when it runs already or cannot.
    bool Start();
    /// Has the thread end at its next step.
    void RequestStop() { m_stop.Set(); }
    void Stop();

    /// A job is followed in the spooler or, when it has no id there, through its process.
    void AddJob(DWORD jobNumber, DWORD spoolerJobId, DWORD processId);
    void RemoveJob(DWORD jobNumber);

private:
    struct Job {
        DWORD spoolerJobId;
        DWORD processId;

        bool operator==(const Job&) const = default;
    };

    DWORD Run() override;
    void Scan();
    bool HasVanished(const Job& job) const;
    std::map<DWORD, Job> GetJobs() const;
    bool TakeJob(DWORD jobNumber, const Job& job);

    const std::wstring m_printerName;
    IJobEventListener& m_listener;
    const Event m_jobAdded{Event::kAutoReset};
    const Event m_stop{Event::kManualReset};

    mutable std::mutex m_lock;
    std::map<DWORD, Job> m_jobs;
};

}  // namespace zav::ornivex::printer
