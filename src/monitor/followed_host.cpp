#include "monitor/followed_host.h"

#include <mutex>
#include <set>
#include <string>

#include "core/critical_section.h"
#include "system/user_only_objects.h"

namespace zav::ornivex::printer {
namespace {

constexpr const wchar_t* kMarkPrefix = L"ZUZ7-6B0E4C2D-93A1-4F57-B8D6-2E7C15A9F034-followed-";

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

std::wstring MarkName(DWORD pid) { return UserWideObjectName(kMarkPrefix, std::to_wstring(pid)); }

}  // namespace

void FollowedHost::Follow(DWORD pid) {
    Followed& followed = AllFollowed();
    const std::scoped_lock lock{followed.lock};
    if (pid == m_pid) return;
    if (m_pid != 0) followed.pids.erase(followed.pids.find(m_pid));
    if (pid != 0) followed.pids.insert(pid);
    m_pid = pid;
    // Made before the host can print: converters follow a helper while it is still suspended.
    m_mark = pid != 0 ? NamedMark{MarkName(pid)} : NamedMark{};
}

bool FollowedHost::IsFollowed(DWORD pid) {
    if (pid == 0) return false;
    {
        Followed& followed = AllFollowed();
        const std::scoped_lock lock{followed.lock};
        if (followed.pids.contains(pid)) return true;
    }
    return NamedMark::IsHeld(MarkName(pid));
}

}  // namespace zav::ornivex::printer
