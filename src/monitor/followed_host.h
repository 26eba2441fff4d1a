#pragma once

#include <windows.h>

namespace zav::ornivex::printer {

/// Marks the host process that one conversion follows, so that the other conversions of this process neither end it
/// nor take its print jobs.
class FollowedHost {
public:
    FollowedHost() = default;
    FollowedHost(const FollowedHost&) = delete;
    FollowedHost& operator=(const FollowedHost&) = delete;
    ~FollowedHost() { Follow(0); }

    /// Follows `pid` in place of the process followed so far; 0 follows none.
    void Follow(DWORD pid);

    /// Whether any conversion of this process follows `pid`.
    static bool IsFollowed(DWORD pid);

private:
    DWORD m_pid = 0;
};

}  // namespace zav::ornivex::printer
