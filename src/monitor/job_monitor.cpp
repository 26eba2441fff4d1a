#include "monitor/job_monitor.h"

#include <zavprnlib/printer_util.h>

#include "core/errors.h"
#include "core/text.h"
#include "printer/spooler.h"
#include "system/processes.h"

namespace zav::ornivex::printer {
namespace {

constexpr DWORD kScanIntervalMs = 2000;

// A job counts as alive unless the spooler says that it knows no such job.
bool IsSpoolerJobAlive(const std::wstring& printerName, DWORD spoolerJobId) {
    return ValueOr(true, [&] {
        const UniquePrinter printer{CPrinterUtil::OpenPrinterDriver(printerName.c_str())};
        DWORD needed = 0;
        SetLastError(ERROR_SUCCESS);
        return Spooler().getJob(printer.Get(), spoolerJobId, 1, nullptr, 0, &needed) ||
               GetLastError() != ERROR_INVALID_PARAMETER;
    });
}

}  // namespace

CJobMonitor::CJobMonitor(const ZAVPRODUCTINFO& productInfo, IJobEventListener& listener)
    : m_printerName{FieldText(productInfo.printerName)}, m_listener{listener} {}

bool CJobMonitor::Start() {
    if (IsRunning() || !m_jobAdded || !m_stop) return false;
    m_stop.Reset();
    const std::scoped_lock lock{m_lock};
    m_jobs.clear();
    return CThreadBase::Start();
}

void CJobMonitor::Stop() {
    RequestStop();
    WaitWithMessagePump(nullptr, INFINITE);
}

void CJobMonitor::AddJob(DWORD jobNumber, DWORD spoolerJobId, DWORD processId) {
    const std::scoped_lock lock{m_lock};
    m_jobs[jobNumber] = {spoolerJobId, processId};
    m_jobAdded.Set();
}

void CJobMonitor::RemoveJob(DWORD jobNumber) {
    const std::scoped_lock lock{m_lock};
    m_jobs.erase(jobNumber);
}

DWORD CJobMonitor::Run() {
    // This thread has no window, so it need not dispatch messages.
    const HANDLE stopOrJob[] = {m_stop.Get(), m_jobAdded.Get()};
    for (;;) {
        if (GetJobs().empty()) WaitForMultipleObjects(2, stopOrJob, FALSE, INFINITE);
        if (m_stop.Wait(kScanIntervalMs)) return 0;
        Scan();
    }
}

// It works on a copy: the spooler may be waiting for the answer to an event, which needs the lock.
void CJobMonitor::Scan() {
    for (const auto& [jobNumber, job] : GetJobs()) {
        if (m_stop.Wait(0)) return;
        if (HasVanished(job) && TakeJob(jobNumber, job))
            Attempt([&] { m_listener.OnJobEnded(jobNumber, job.spoolerJobId, job.processId); });
    }
}

bool CJobMonitor::HasVanished(const Job& job) const {
    if (job.spoolerJobId != 0) return !IsSpoolerJobAlive(m_printerName, job.spoolerJobId);
    return job.processId != 0 && !IsProcessAlive(job.processId);
}

std::map<DWORD, CJobMonitor::Job> CJobMonitor::GetJobs() const {
    const std::scoped_lock lock{m_lock};
    return m_jobs;
}

// False when the job has announced its end meanwhile, and its number may be another's.
bool CJobMonitor::TakeJob(DWORD jobNumber, const Job& job) {
    const std::scoped_lock lock{m_lock};
    const auto found = m_jobs.find(jobNumber);
    if (found == m_jobs.end() || found->second != job) return false;
    m_jobs.erase(found);
    return true;
}

}  // namespace zav::ornivex::printer
