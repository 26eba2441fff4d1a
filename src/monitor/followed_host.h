#pragma once

#include <windows.h>

#include "system/named_objects.h"

namespace zav::ornivex::printer {

/// Marks the host process that one conversion follows, so that the other conversions of the user's processes in this
/// session neither end it nor take its print jobs. A process that ends, killed or not, follows nothing any more.
class FollowedHost {
public:
    FollowedHost() = default;
    FollowedHost(const FollowedHost&) = delete;
    FollowedHost& operator=(const FollowedHost&) = delete;
    ~FollowedHost() { Follow(0); }

    /// Follows `pid` in place of the process followed so far; 0 follows none.
    void Follow(DWORD pid);

    /// Whether any conversion of this process, or of another process of the user in this session, follows `pid`.
    static bool IsFollowed(DWORD pid);

private:
    DWORD m_pid = 0;
    NamedMark m_mark;  // Tells the user's other processes.
};

}  // namespace zav::ornivex::printer
