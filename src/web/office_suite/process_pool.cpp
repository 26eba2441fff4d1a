#include "web/office_suite/process_pool.h"

#include <stdexcept>

#include "core/guid.h"
#include "core/unicode.h"
#include "system/files.h"
#include "system/helper_process.h"
#include "system/processes.h"
#include "web/office_suite/process_table.h"
#include "web/office_suite/soffice.h"

namespace zav::ornivex::printer {
namespace {

using Record = _t_OpenOfficeProcessRecord;
using Table = _t_OpenOfficeProcessTable;

constexpr const wchar_t* kMutexName = L"ZUZ7-5F58D2A1-F1D0-454e-A2E5-A697D7D3EA97";
constexpr const wchar_t* kMappingName = L"ZUZ7-EB44CBFE-D6EB-4028-8161-9B614BBFB8CF";
constexpr std::uint32_t kMostReuses = 10;

// The shared table, for a thread that holds the pool's mutex.
class MappedTable {
public:
    explicit MappedTable(const CNamedFileMapping& mapping) {
        m_view.Map(mapping);
        m_table = static_cast<Table*>(m_view.GetView(sizeof(Table)));
        if (!m_table) throw std::runtime_error{"error mapping shared process records"};
    }

    Table& operator*() const { return *m_table; }
    Table* operator->() const { return m_table; }

private:
    CMappedView m_view;
    Table* m_table;
};

FILETIME Now() {
    FILETIME now;
    GetSystemTimeAsFileTime(&now);
    return now;
}

// The id of a pooled process that has ended may have passed to another program.
bool IsSofficeProcess(DWORD id) {
    return IsProcessAlive(id) && ProcessSnapshot{}.GetProcessImageName(id) == kSofficeName;
}

void StopSofficeProcess(DWORD id) {
    const UniqueHandle keepsItsId = OpenProcessForWatch(id);
    if (IsSofficeProcess(id)) FindSoffice().StopHostProcess(id);
}

// The desktop-wide hook of the Word route brings the library into other programs, the suite's own among them.
bool RunsInsideSoffice() { return ToLower(FileNameOf(GetModulePath(nullptr))).starts_with(L"soffice."); }

// Drops the idle records whose process is gone, up to the first that is fit for use.
Record* FindIdleRecord(Table& table) {
    for (std::size_t index = 0; index < table.Records().size();) {
        Record& record = table.records[index];
        if (record.busy) {
            ++index;
        } else if (IsSofficeProcess(record.processId)) {
            return &record;
        } else {
            table.RemoveRecord(index);
        }
    }
    return nullptr;
}

Record LaunchSoffice() {
    const GUID pipeId = core::CGUID{}.GetValue();
    HelperProcess soffice;
    if (!soffice.Launch(SofficeCommandLine(FindSoffice(), MakeOpenOfficePipeName(pipeId)), {.emptyEnvironment = true}))
        throw std::runtime_error{"error launching soffice"};
    soffice.Resume();
    return {.processId = soffice.Id(), .pipeId = pipeId, .started = Now(), .busy = 1};
}

SofficeProcess ProcessOf(const Record& record) { return {record.processId, MakeOpenOfficePipeName(record.pipeId)}; }

}  // namespace

COpenOfficeProcessPool& COpenOfficeProcessPool::GetProcessPool() {
    static COpenOfficeProcessPool pool;
    return pool;
}

void COpenOfficeProcessPool::Initialize() {
    // A pooled process that was also a user would keep the pool, and so itself, alive.
    if (RunsInsideSoffice()) return;
    m_mutex = CNamedMutex{kMutexName, true, false};
    const CMutexLock lock{m_mutex};
    if (lock.IsHeld()) m_mapping.Create(kMappingName, sizeof(Table), false);
}

void COpenOfficeProcessPool::Terminate() {
    const CMutexLock lock{m_mutex};
    m_mutex.Release();
    if (!m_mapping) return;
    for (const DWORD id : std::exchange(m_unrecorded, {})) StopSofficeProcess(id);

    Table table = *MappedTable{m_mapping};
    m_mapping.Release();
    // Closed again before the mutex is: the next process to leave must not take this one for a user.
    CNamedFileMapping heldByOthers;
    heldByOthers.Open(kMappingName, false);
    if (heldByOthers) return;
    for (const Record& record : table.Records()) StopSofficeProcess(record.processId);
}

SofficeProcess COpenOfficeProcessPool::Acquire() {
    const CMutexLock lock{m_mutex};
    const MappedTable table{m_mapping};
    if (Record* idle = FindIdleRecord(*table)) {
        idle->busy = 1;
        return ProcessOf(*idle);
    }
    const Record launched = LaunchSoffice();
    if (!table->AppendRecord(launched)) m_unrecorded.push_back(launched.processId);
    return ProcessOf(launched);
}

void COpenOfficeProcessPool::Release(DWORD processId) {
    const CMutexLock lock{m_mutex};
    const MappedTable table{m_mapping};
    if (std::erase(m_unrecorded, processId) > 0) return StopSofficeProcess(processId);

    const std::span records = table->Records();
    const auto record = std::ranges::find(records, processId, &Record::processId);
    if (record == records.end()) return;
    record->lastReleased = Now();
    if (++record->releases > kMostReuses) {
        StopSofficeProcess(processId);
        table->RemoveRecord(record - records.begin());
    } else {
        record->busy = 0;
    }
}

}  // namespace zav::ornivex::printer
