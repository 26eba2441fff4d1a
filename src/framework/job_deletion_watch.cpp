/*
 * Keeps a process-wide list of live watches, so that a job's destructor can reach those set on its
 * address. Watches enter and leave the list in their constructor and destructor, and
 * MarkJobDeleted flags the matching ones, all under one lock.
 */
#include "framework/job_deletion_watch.h"

#include <algorithm>
#include <mutex>
#include <vector>

#include "core/critical_section.h"

namespace zav::ornivex::printer {
namespace {

struct Watches {
    core::CriticalSection lock;
    std::vector<JobDeletionWatch*> list;
};

// Never destroyed, as a job may be destroyed while the process exits, after the static objects.
Watches& AllWatches() {
    static Watches* const watches = new Watches;
    return *watches;
}

}  // namespace

JobDeletionWatch::JobDeletionWatch(const CPrintJob& job) : m_job{&job} {
    Watches& watches = AllWatches();
    const std::scoped_lock lock{watches.lock};
    watches.list.push_back(this);
}

JobDeletionWatch::~JobDeletionWatch() {
    Watches& watches = AllWatches();
    const std::scoped_lock lock{watches.lock};
    // Leaving under the lock keeps MarkJobDeleted from writing to a watch that is already gone.
    std::erase(watches.list, this);
}

void JobDeletionWatch::MarkJobDeleted(const CPrintJob& job) noexcept {
    Watches& watches = AllWatches();
    const std::scoped_lock lock{watches.lock};
    // Several watches may follow the same job, so the loop goes on after a match.
    for (JobDeletionWatch* watch : watches.list) {
        if (watch->m_job == &job) watch->m_deleted = true;
    }
}

}  // namespace zav::ornivex::printer
