#include "monitor/followed_host.h"

#include <mutex>
#include <set>

#include "core/critical_section.h"

namespace zav::ornivex::printer {
namespace {

// Several conversions may follow one process, such as an application that serves them all.
struct Followed {
    core::CriticalSection lock;
    std::multiset<DWORD> pids;
};

// Never destroyed: a monitor may outlive the statics.
Followed& AllFollowed() {
    static Followed& followed = *new Followed;
    return followed;
}

}  // namespace

void FollowedHost::Follow(DWORD pid) {
    Followed& followed = AllFollowed();
    const std::scoped_lock lock{followed.lock};
    if (pid == m_pid) return;
    if (m_pid != 0) followed.pids.erase(followed.pids.find(m_pid));
    if (pid != 0) followed.pids.insert(pid);
    m_pid = pid;
}

bool FollowedHost::IsFollowed(DWORD pid) {
    Followed& followed = AllFollowed();
    const std::scoped_lock lock{followed.lock};
    return pid != 0 && followed.pids.contains(pid);
}

}  // namespace zav::ornivex::printer
