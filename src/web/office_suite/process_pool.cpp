#include "web/office_suite/process_pool.h"

#include <mutex>
#include <optional>
#include <stdexcept>

#include "core/guid.h"
#include "core/scope_exit.h"
#include "core/unicode.h"
#include "system/files.h"
#include "system/helper_process.h"
#include "system/processes.h"
#include "web/office_suite/soffice.h"

namespace zav::ornivex::printer {
namespace {

using Record = _t_OpenOfficeProcessRecord;
using Table = _t_OpenOfficeProcessTable;

constexpr const wchar_t* kMutexName = L"ZUZ7-5F58D2A1-F1D0-454e-A2E5-A697D7D3EA97";
constexpr const wchar_t* kMappingName = L"ZUZ7-EB44CBFE-D6EB-4028-8161-9B614BBFB8CF";
constexpr std::uint32_t kMostReuses = 10;
// Leaving runs while the library is unloaded, under the loader lock, and any process may hold the mutex.
constexpr DWORD kLeavingWaitMs = 5000;
// How often a bounded wait for the mutex asks whether to go on.
constexpr DWORD kLockStepMs = 50;

std::wstring MembershipName() { return std::wstring{kMutexName} + L"-users"; }
std::wstring UserMarkName(DWORD user) { return std::wstring{kMutexName} + L"-user-" + std::to_wstring(user); }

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

// Holds the pool's mutex, for as long as the caller is willing to wait for it. A null mutex is not waited for.
class PoolLock {
public:
    PoolLock(const CNamedMutex& mutex, const KeepWaiting& keepWaiting)
        : m_lock{mutex, kLockStepMs, keepWaiting}, m_gaveUp{mutex && !m_lock.IsHeld()} {}

    bool IsHeld() const { return m_lock.IsHeld(); }
    /// Whether the caller gave up while another held the mutex.
    bool GaveUp() const { return m_gaveUp; }

private:
    CMutexLock m_lock;
    bool m_gaveUp;
};

FILETIME Now() {
    FILETIME now;
    GetSystemTimeAsFileTime(&now);
    return now;
}

// The process of a record while it still is the `soffice` that was started for it. Its id may have passed to
// another program, or to another `soffice`, since; the handle keeps it from passing on while it is held.
UniqueHandle OpenRecordedSoffice(const Record& record) {
    UniqueHandle process = OpenProcessStartedAt(record.processId, record.started);
    if (!process || ProcessSnapshot{}.GetProcessImageName(record.processId) != kSofficeName) return {};
    return process;
}

void StopSofficeProcess(const Record& record) {
    if (const UniqueHandle process = OpenRecordedSoffice(record)) FindSoffice().StopHostProcess(record.processId);
}

DWORD ThisUser() { return GetCurrentProcessId(); }

void RequireOwn(const SharedHandle& object) {
    if (object.Owner() == NamedObjectOwner::kOther) throw SofficePoolOfOtherUser{};
}

// Null when the mark cannot be made.
NamedMark MakeOwnMark(const std::wstring& name) {
    NamedMark mark{name};
    RequireOwn(mark);
    return mark;
}

// Whether the user whose id a busy record holds still runs.
bool IsUserAlive(DWORD user) { return user == ThisUser() || NamedMark::IsHeld(UserMarkName(user)); }

// Stops the processes that `user` left busy and drops their records: nobody will give them back, and how far their
// exports got is unknown.
void ReclaimRecordsOf(Table& table, DWORD user) {
    for (std::size_t index = 0; index < table.Records().size();) {
        if (table.records[index].busy != user) {
            ++index;
            continue;
        }
        StopSofficeProcess(table.records[index]);
        table.RemoveRecord(index);
    }
}

// The desktop-wide hook of the Word route brings the library into other programs, the suite's own among them.
bool RunsInsideSoffice() { return ToLower(FileNameOf(GetModulePath(nullptr))).starts_with(L"soffice."); }

// Takes back what dead users left, up to the first idle record that is fit for use.
Record* FindIdleRecord(Table& table) {
    for (std::size_t index = 0; index < table.Records().size();) {
        Record& record = table.records[index];
        if (record.busy && IsUserAlive(record.busy)) {
            ++index;
            continue;
        }
        if (!record.busy && OpenRecordedSoffice(record)) return &record;
        if (record.busy) StopSofficeProcess(record);
        table.RemoveRecord(index);
    }
    return nullptr;
}

Record LaunchSoffice(const CNamedFileMapping& mapping) {
    const GUID pipeId = core::CGUID{}.GetValue();
    HelperProcess soffice;
    if (!soffice.Launch(SofficeCommandLine(FindSoffice(), MakeOpenOfficePipeName(pipeId)), {.emptyEnvironment = true}))
        throw std::runtime_error{"error launching soffice"};
    const std::optional<FILETIME> started = GetProcessStartTime(soffice.Handle());
    if (!started) throw std::runtime_error{"error launching soffice"};
    // The pooled processes keep the table, so that the next user finds them when the last one is killed.
    HANDLE heldThere = nullptr;
    DuplicateHandle(GetCurrentProcess(), mapping.Get(), soffice.Handle(), &heldThere, 0, FALSE, DUPLICATE_SAME_ACCESS);
    soffice.Resume();
    return {.processId = soffice.Id(), .pipeId = pipeId, .started = *started, .busy = ThisUser()};
}

SofficeProcess ProcessOf(const Record& record) { return {record.processId, MakeOpenOfficePipeName(record.pipeId)}; }

void ReleaseRecord(Table& table, DWORD processId) {
    const std::span records = table.Records();
    const auto record = std::ranges::find_if(
        records, [&](const Record& listed) { return listed.processId == processId && listed.busy == ThisUser(); });
    if (record == records.end()) return;
    record->lastReleased = Now();
    if (++record->releases > kMostReuses) {
        StopSofficeProcess(*record);
        table.RemoveRecord(record - records.begin());
    } else {
        record->busy = 0;
    }
}

}  // namespace

COpenOfficeProcessPool& COpenOfficeProcessPool::GetProcessPool() {
    static COpenOfficeProcessPool pool;
    return pool;
}

void COpenOfficeProcessPool::Initialize() { Join({}); }

void COpenOfficeProcessPool::Join(const KeepWaiting& keepWaiting) {
    const auto isJoined = [this] {
        const std::scoped_lock guard{m_lock};
        return static_cast<bool>(m_mapping);
    };
    // A pooled process that was also a user would keep the pool, and so itself, alive.
    if (isJoined() || RunsInsideSoffice()) return;
    CNamedMutex mutex{kMutexName, true, false};
    RequireOwn(mutex);
    const PoolLock lock{mutex, keepWaiting};
    if (lock.GaveUp()) throw SofficePoolTimeout{};
    // Another thread may have joined while this one waited; with the mutex held, none can now.
    if (!lock.IsHeld() || isJoined()) return;

    CNamedFileMapping mapping;
    mapping.Create(kMappingName, sizeof(Table), false);
    RequireOwn(mapping);
    NamedMark membership = MakeOwnMark(MembershipName());
    NamedMark userMark = MakeOwnMark(UserMarkName(ThisUser()));
    if (!mapping || !membership || !userMark) return;
    // Busy records under this process's id before it joined are those of a process that had the id earlier.
    ReclaimRecordsOf(*MappedTable{mapping}, ThisUser());

    const std::scoped_lock guard{m_lock};
    m_mutex = std::move(mutex);
    m_mapping = std::move(mapping);
    m_membership = std::move(membership);
    m_userMark = std::move(userMark);
}

COpenOfficeProcessPool::Objects COpenOfficeProcessPool::GetObjects() {
    const std::scoped_lock guard{m_lock};
    return {m_mutex, m_mapping};
}

void COpenOfficeProcessPool::ReleaseDeferred(Table& table) {
    const std::scoped_lock guard{m_lock};
    for (const DWORD processId : std::exchange(m_deferredReleases, {})) ReleaseRecord(table, processId);
}

void COpenOfficeProcessPool::Terminate() {
    const std::scoped_lock guard{m_lock};
    for (const Record& record : std::exchange(m_unrecorded, {})) StopSofficeProcess(record);
    if (!m_mapping) return;

    const CMutexLock lock{m_mutex, kLeavingWaitMs};
    // Without the mutex the pool counts as gone: the next user takes back what this one leaves.
    const ScopeExit leave{[this] { Leave(); }};
    if (!lock.IsHeld()) return;
    const MappedTable table{m_mapping};
    ReleaseDeferred(*table);
    m_membership.Release();
    if (NamedMark::IsHeld(MembershipName())) return;
    for (const Record& record : table->Records()) StopSofficeProcess(record);
    table->count = 0;
}

// Closed before the mutex is released: the next process to leave must not take this one for a user.
void COpenOfficeProcessPool::Leave() {
    m_userMark.Release();
    m_membership.Release();
    m_mapping.Release();
    m_mutex.Release();
}

SofficeProcess COpenOfficeProcessPool::Acquire(const KeepWaiting& keepWaiting) {
    Join(keepWaiting);
    const Objects pool = GetObjects();
    const PoolLock lock{pool.mutex, keepWaiting};
    if (lock.GaveUp()) throw SofficePoolTimeout{};
    const MappedTable table{pool.mapping};
    ReleaseDeferred(*table);
    if (Record* idle = FindIdleRecord(*table)) {
        idle->busy = ThisUser();
        return ProcessOf(*idle);
    }
    const Record launched = LaunchSoffice(pool.mapping);
    if (!table->AppendRecord(launched)) {
        const std::scoped_lock guard{m_lock};
        m_unrecorded.push_back(launched);
    }
    return ProcessOf(launched);
}

void COpenOfficeProcessPool::Release(DWORD processId, const KeepWaiting& keepWaiting) {
    {
        const std::scoped_lock guard{m_lock};
        if (const auto unrecorded = std::ranges::find(m_unrecorded, processId, &Record::processId);
            unrecorded != m_unrecorded.end()) {
            StopSofficeProcess(*unrecorded);
            m_unrecorded.erase(unrecorded);
            return;
        }
    }
    const Objects pool = GetObjects();
    if (!pool.mapping) return;
    const PoolLock lock{pool.mutex, keepWaiting};
    if (lock.GaveUp()) {
        const std::scoped_lock guard{m_lock};
        m_deferredReleases.push_back(processId);
        return;
    }
    const MappedTable table{pool.mapping};
    ReleaseDeferred(*table);
    ReleaseRecord(*table, processId);
}

}  // namespace zav::ornivex::printer
