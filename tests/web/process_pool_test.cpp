#include "web/office_suite/process_pool.h"

#include "support/jobs.h"
#include "support/role_process.h"
#include "system/processes.h"
#include "web/export_watch.h"
#include "web/office_suite/open_office_converter.h"
#include "web/office_suite/process_table.h"

namespace zav::ornivex::printer::test {
namespace {

COpenOfficeProcessPool& Pool() { return COpenOfficeProcessPool::GetProcessPool(); }

/// The table as another user of the pool sees it. That makes this one a user too, for as long as it lives.
class SharedTable {
public:
    SharedTable() {
        m_mapping.Open(L"ZUZ7-EB44CBFE-D6EB-4028-8161-9B614BBFB8CF", false);
        m_view.Map(m_mapping);
    }

    _t_OpenOfficeProcessTable* operator->() const {
        return static_cast<_t_OpenOfficeProcessTable*>(m_view.GetView(11268));
    }

private:
    CNamedFileMapping m_mapping;
    CMappedView m_view;
};

/// A process from the pool, once it has a window that can be asked to quit.
DWORD Acquire() {
    const SofficeProcess soffice = Pool().Acquire();
    EXPECT_TRUE(WaitUntil([&] { return WaitNamedPipeW((L"\\\\.\\pipe\\" + soffice.pipeName).c_str(), 1); }));
    return soffice.id;
}

TEST_ROLE(UsePool) {
    const DWORD id = Acquire();
    Pool().Release(id);
    return static_cast<int>(id);
}

// Its only use of the pool is that of the real DLL, which is still loaded when the process exits.
TEST_ROLE(HoldLibrary) {
    Pool().Terminate();
    if (!LoadLibraryW(L"zavprnlib.dll")) return 1;
    standin::Record("holder", "loaded");
    return WaitForJournal("holder", "leave") ? 0 : 1;
}

TEST_ROLE(Idle) {
    standin::Record("idle", "running");
    return WaitForJournal("idle", "never") ? 0 : 1;
}

TEST(SofficePool, SharesIdleProcessesAndReplacesDeadOnes) {
    const DWORD first = Acquire();
    const DWORD second = RoleProcess{L"UsePool"}.Wait();
    EXPECT_NE(second, first);
    EXPECT_EQ(Acquire(), second);
    Pool().Release(first);
    Pool().Release(second);
    Pool().Release(0);
    EXPECT_EQ(RoleProcess{L"UsePool"}.Wait(), first);

    TerminateProcessById(first);
    EXPECT_EQ(Acquire(), second);
    const SharedTable table;
    ASSERT_EQ(table->count, 1);
    EXPECT_EQ(table->records[0].releases, 2u);
    EXPECT_EQ(table->records[0].busy, 1u);
    EXPECT_LE(CompareFileTime(&table->records[0].started, &table->records[0].lastReleased), 0);
}

TEST(SofficePool, RetiresAProcessAtItsEleventhRelease) {
    const DWORD id = Acquire();
    for (int release = 1; release <= 10; ++release) {
        Pool().Release(id);
        ASSERT_EQ(Acquire(), id);
    }
    Pool().Release(id);
    EXPECT_FALSE(IsProcessAlive(id));
    EXPECT_EQ(SharedTable()->count, 0);
}

TEST(SofficePool, IsEmptiedByTheLastUnloadOnly) {
    const DWORD busy = Acquire(), idle = Acquire();
    Pool().Release(idle);
    // Not a user, although it has loaded the library.
    const RoleProcess hookedSuite{L"Idle", {}, L"soffice.bin"};
    const RoleProcess holder{L"HoldLibrary"};
    ASSERT_TRUE(WaitForJournal("holder", "loaded") && WaitForJournal("idle", "running"));

    Pool().Terminate();
    EXPECT_TRUE(IsProcessAlive(busy) && IsProcessAlive(idle));
    standin::Record("holder", "leave");
    EXPECT_EQ(holder.Wait(), 0);
    EXPECT_FALSE(IsProcessAlive(busy) || IsProcessAlive(idle));
}

TEST(SofficePool, NeverUsesOrStopsAnotherProgramUnderAListedId) {
    const RoleProcess stranger{L"Idle", {}, L"stranger.exe"};
    SharedTable()->AppendRecord({.processId = stranger.Id()});
    SharedTable()->AppendRecord({.processId = stranger.Id(), .releases = 10, .busy = 1});
    SharedTable()->AppendRecord({.processId = stranger.Id(), .busy = 1});
    EXPECT_NE(Acquire(), stranger.Id());
    Pool().Release(stranger.Id());
    EXPECT_EQ(SharedTable()->count, 2);
    Pool().Terminate();
    EXPECT_TRUE(stranger.IsRunning());
}

TEST(SofficePool, AJobThatTimesOutBeforeItHasAProcessEndsNoOtherJobs) {
    const DWORD busy = Acquire();
    COpenOfficeConverter converter{nullptr, L""};
    CConversionInfo request{L"", L"", L"", 1, 1, 1, Product(), -1, -1};
    const ExportWatch watch{converter, request};
    converter.GetPrintMonitor()->Wait();
    EXPECT_TRUE(converter.GetPrintMonitor()->HasTimedOut());
    EXPECT_TRUE(IsProcessAlive(busy));
}

TEST(SofficePool, CopesWithAFullOrDamagedTable) {
    const SharedTable table;
    while (table->AppendRecord({.processId = 1, .busy = 1})) {
    }
    const DWORD unrecorded = Acquire();
    Pool().Release(unrecorded);
    EXPECT_FALSE(IsProcessAlive(unrecorded));

    for (const std::int32_t count : {-1, 257, INT32_MAX}) {
        table->count = count;
        Pool().Release(1);
        const DWORD id = Acquire();
        EXPECT_EQ(table->count, 1);
        EXPECT_EQ(table->records[0].processId, id);
    }
}

}  // namespace
}  // namespace zav::ornivex::printer::test
