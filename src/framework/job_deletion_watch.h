#pragma once

#include <zavprnlib/listeners.h>
#include <zavprnlib/print_job.h>

#include <atomic>

namespace zav::ornivex::printer {

/// Tells whether a job has been deleted since the watch began, as its own listener may do during a print event. The
/// job's layout is part of the exported interface and has no room for a flag, so the job's destructor marks the
/// watches of its address instead.
class JobDeletionWatch {
public:
    explicit JobDeletionWatch(const CPrintJob& job);
    JobDeletionWatch(const JobDeletionWatch&) = delete;
    JobDeletionWatch& operator=(const JobDeletionWatch&) = delete;
    ~JobDeletionWatch();

    bool IsJobDeleted() const { return m_deleted; }

    /// For the job's destructor.
    static void MarkJobDeleted(const CPrintJob& job) noexcept;

private:
    const CPrintJob* const m_job;
    std::atomic<bool> m_deleted = false;
};

/// Passes a conversion's print events to its job for as long as the job lives. Once it is deleted, the events are
/// answered as for a job without listener.
class LiveJobListener : public IPrinterEventListener {
public:
    explicit LiveJobListener(CPrintJob& job) : m_job{job}, m_deletion{job} {}

    bool IsJobDeleted() const { return m_deletion.IsJobDeleted(); }

    prnMonitorResponse OnPrinterInit(unsigned long jobId, CPrintJobInfo* info) override {
        return Forward(&IPrinterEventListener::OnPrinterInit, jobId, info);
    }
    prnMonitorResponse OnPrinterUpdate(unsigned long jobId, CPrintJobInfo* info) override {
        return Forward(&IPrinterEventListener::OnPrinterUpdate, jobId, info);
    }
    prnMonitorResponse OnPrinterStart(unsigned long jobId) override {
        return Forward(&IPrinterEventListener::OnPrinterStart, jobId);
    }
    prnMonitorResponse OnPageStart(unsigned long jobId, long page) override {
        return Forward(&IPrinterEventListener::OnPageStart, jobId, page);
    }
    prnMonitorResponse OnPrinterEnd(unsigned long jobId, prnPrinterResult result) override {
        return Forward(&IPrinterEventListener::OnPrinterEnd, jobId, result);
    }

private:
    template <class Handler, class... Arguments>
    prnMonitorResponse Forward(Handler handler, Arguments... arguments) {
        return IsJobDeleted() ? prnMonitorContinue : (m_job.*handler)(arguments...);
    }

    CPrintJob& m_job;
    const JobDeletionWatch m_deletion;
};

}  // namespace zav::ornivex::printer
