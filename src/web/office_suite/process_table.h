#pragma once

#include <windows.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

namespace zav::ornivex::printer {

struct _t_OpenOfficeProcessRecord {
    std::uint32_t processId;
    GUID pipeId;
    /// The process's creation time, which tells it from a later process that has been given its id.
    FILETIME started;
    FILETIME lastReleased;
    std::uint32_t releases;
    /// The id of the process that uses it, 0 while it is idle.
    std::uint32_t busy;
};

static_assert(sizeof(_t_OpenOfficeProcessRecord) == 44);
static_assert(offsetof(_t_OpenOfficeProcessRecord, started) == 20);
static_assert(offsetof(_t_OpenOfficeProcessRecord, releases) == 36);

/// The pooled `soffice` processes, as all users of the pool share them.
struct _t_OpenOfficeProcessTable {
    static constexpr std::size_t kCapacity = 256;

    /// The records in use. Any process can write the count; one that cannot be true stands for an empty table.
    std::span<_t_OpenOfficeProcessRecord> Records() {
        const auto used = static_cast<std::size_t>(count);
        return {records, used <= kCapacity ? used : 0};
    }

    /// False when the table is full.
    bool AppendRecord(const _t_OpenOfficeProcessRecord& record) {
        const std::size_t used = Records().size();
        if (used == kCapacity) return false;
        records[used] = record;
        count = static_cast<std::int32_t>(used + 1);
        return true;
    }

    void RemoveRecord(std::size_t index) {
        const auto used = Records();
        if (index >= used.size()) return;
        std::shift_left(used.begin() + index, used.end(), 1);
        --count;
    }

    std::int32_t count;
    _t_OpenOfficeProcessRecord records[kCapacity];
};

static_assert(sizeof(_t_OpenOfficeProcessTable) == 11268);

}  // namespace zav::ornivex::printer
