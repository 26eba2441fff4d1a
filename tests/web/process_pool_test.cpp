#include "web/office_suite/process_pool.h"

#include <sddl.h>

#include <functional>
#include <future>

#include "core/unique_handle.h"
#include "support/handles.h"
#include "support/jobs.h"
#include "support/role_process.h"
#include "system/processes.h"
#include "web/export_watch.h"
#include "web/office_suite/open_office_converter.h"
#include "web/office_suite/process_table.h"

namespace zav::ornivex::printer::test {
namespace {

constexpr const wchar_t* kMutexName = L"ZUZ7-5F58D2A1-F1D0-454e-A2E5-A697D7D3EA97";
constexpr const wchar_t* kMappingName = L"ZUZ7-EB44CBFE-D6EB-4028-8161-9B614BBFB8CF";

COpenOfficeProcessPool& Pool() { return COpenOfficeProcessPool::GetProcessPool(); }

/// The table as another user of the pool sees it. That makes this one a user too, for as long as it lives.
class SharedTable {
public:
    SharedTable() {
        m_mapping.Open(kMappingName, false);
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

/// Joins the pool, and leaves it as the library is unloaded when the process exits.
TEST_ROLE(JoinPool) {
    const std::string journal = Utf8(arguments.at(0));
    Pool().Initialize();
    standin::Record(journal, "joined");
    return WaitForJournal(journal, "leave") ? 0 : 1;
}

/// Keeps one process busy and gives another back, then waits to be killed.
TEST_ROLE(LeaveOneBusy) {
    const DWORD busy = Acquire(), idle = Acquire();
    Pool().Release(idle);
    standin::Record("user", "busy " + std::to_string(busy));
    standin::Record("user", "idle " + std::to_string(idle));
    Sleep(INFINITE);
    return 0;
}

TEST_ROLE(HoldPoolMutex) {
    const CMutexLock lock{CNamedMutex{kMutexName, true, false}};
    standin::Record("holder", "holding");
    return WaitForJournal("holder", "leave") ? 0 : 1;
}

// Takes the mutex and stops, as in a debugger.
TEST_ROLE(HoldPoolMutexAndStop) {
    const CMutexLock lock{CNamedMutex{kMutexName, true, false}};
    standin::Record("holder", "holding");
    SuspendThread(GetCurrentThread());
    return 0;
}

TEST_ROLE(LoadAndUnloadLibrary) {
    const HMODULE library = LoadLibraryW(L"zavprnlib.dll");
    return library && FreeLibrary(library) ? 0 : 1;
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
    EXPECT_EQ(table->records[0].busy, GetCurrentProcessId());
    EXPECT_LE(CompareFileTime(&table->records[0].started, &table->records[0].lastReleased), 0);
}

TEST(SofficePool, KeepsAProcessThatLetsItOnlyWaitAndQuery) {
    const DWORD id = Acquire();
    Pool().Release(id);
    // As an elevated user's process is to an ordinary one. The handle gives the access back at the end.
    const UniqueHandle process{OpenProcess(PROCESS_ALL_ACCESS, FALSE, id)};
    const std::wstring access = DescribeSecurity(process.Get());
    ASSERT_TRUE(SetProcessAccess(process.Get(), kLimitedQueryOnly));
    EXPECT_EQ(Acquire(), id);
    EXPECT_EQ(SharedTable()->count, 1);
    SetProcessAccess(process.Get(), access);
    Pool().Release(id);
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
    // Not a user, although it has the library.
    const RoleProcess hookedSuite{L"JoinPool", {L"suite"}, L"soffice.bin"};
    const RoleProcess holder{L"JoinPool", {L"holder"}};
    ASSERT_TRUE(WaitForJournal("holder", "joined") && WaitForJournal("suite", "joined"));

    Pool().Terminate();
    EXPECT_TRUE(IsProcessAlive(busy) && IsProcessAlive(idle));
    standin::Record("holder", "leave");
    EXPECT_EQ(holder.Wait(), 0);
    EXPECT_FALSE(IsProcessAlive(busy) || IsProcessAlive(idle));
}

TEST(SofficePool, TakesBackWhatKilledUsersLeft) {
    const auto killUser = [] {
        const RoleProcess user{L"LeaveOneBusy"};
        EXPECT_TRUE(WaitForJournal("user", "idle "));
        user.Kill();
        const auto idOf = [](const char* state) { return std::stoul(JournalEntries("user", state).at(0)); };
        const std::pair left{idOf("busy "), idOf("idle ")};
        ClearJournal("user");
        return left;
    };

    // The pool's last user, so nobody is left to stop its processes but the next user.
    const auto [busy, idle] = killUser();
    EXPECT_EQ(Acquire(), idle);
    EXPECT_FALSE(IsProcessAlive(busy));

    // One of two users.
    const auto [alsoBusy, alsoIdle] = killUser();
    EXPECT_EQ(Acquire(), alsoIdle);
    EXPECT_FALSE(IsProcessAlive(alsoBusy));
    EXPECT_EQ(SharedTable()->count, 2);
}

TEST(SofficePool, NeverTrustsARecordWhoseProcessIdHasPassedToAnotherProgram) {
    const RoleProcess impostor{L"Idle", {}, L"soffice.exe"};
    ASSERT_TRUE(WaitForJournal("idle", "running"));
    FILETIME started, unused;
    ASSERT_TRUE(GetProcessTimes(impostor.Handle(), &started, &unused, &unused, &unused));
    // The process that had the id before was started earlier.
    --started.dwLowDateTime;

    Pool().Initialize();
    SharedTable()->AppendRecord({.processId = impostor.Id(), .started = started});
    SharedTable()->AppendRecord({.processId = impostor.Id(), .started = started, .releases = 10, .busy = 1});
    EXPECT_NE(Acquire(), impostor.Id());
    Pool().Release(impostor.Id());
    EXPECT_EQ(SharedTable()->count, 1);
    Pool().Terminate();
    EXPECT_TRUE(impostor.IsRunning());
}

TEST(SofficePool, IsNotWaitedForWithoutEndWhileTheLibraryIsLoadedOrUnloaded) {
    const DWORD left = Acquire();
    const RoleProcess holder{L"HoldPoolMutex"};
    ASSERT_TRUE(WaitForJournal("holder", "holding"));
    EXPECT_EQ(RoleProcess{L"LoadAndUnloadLibrary"}.Wait(), 0);
    // Counts the pool as gone, and leaves its process to the next user.
    Pool().Terminate();
    EXPECT_TRUE(IsProcessAlive(left));

    standin::Record("holder", "leave");
    EXPECT_EQ(holder.Wait(), 0);
    EXPECT_NE(Acquire(), left);
    EXPECT_FALSE(IsProcessAlive(left));
}

TEST(SofficePool, HeldByAStoppedProcessHoldsAJobNoLongerThanItsInitializationTimeOut) {
    constexpr DWORD kTimeoutMs = 3000;
    const UniqueHandle goOn{CreateEventW(nullptr, TRUE, FALSE, L"export-go-on")};
    COpenOfficePrintJob job{Product()};
    job.SetInitializationTimeout(kTimeoutMs);
    // The process stops while the job waits to get a process from the pool, or to give it back.
    for (const bool whileExporting : {false, true}) {
        SCOPED_TRACE(whileExporting ? "giving back" : "getting");
        std::future<Outcome> converted;
        const auto convert = [&] {
            const std::wstring document = WriteDocument(L"letter.odt", "await open export-go-on");
            converted = std::async(std::launch::async, [&job, document] { return Convert(job, document); });
        };
        if (whileExporting) {
            convert();
            ASSERT_TRUE(WaitForJournal("soffice.exe", "export "));
        }
        const RoleProcess holder{L"HoldPoolMutexAndStop"};
        ASSERT_TRUE(WaitForJournal("holder", "holding"));
        if (!whileExporting) convert();
        SetEvent(goOn.Get());

        // Were the wait without end, the holder's end would end it, and the test fail rather than hang.
        const bool ended = converted.wait_for(std::chrono::milliseconds{3 * kTimeoutMs}) == std::future_status::ready;
        holder.Kill();
        EXPECT_TRUE(ended);
        EXPECT_EQ(converted.get(), whileExporting ? kConverted : FailedWith(-17));
        ResetEvent(goOn.Get());
        ClearJournal("holder");
        ClearJournal("soffice.exe");
    }
    // The process that could not be given back at once was given back later.
    EXPECT_EQ(Convert(job, WriteDocument(L"letter.odt")), kConverted);
    EXPECT_EQ(CountProcesses(L"soffice.exe"), 1);
}

TEST(SofficePool, IsTheUsersAloneAndRefusedWhereAnotherAccountMadeItsObjects) {
    Pool().Initialize();
    for (const HANDLE made :
         {OpenMutexW(READ_CONTROL, FALSE, kMutexName), OpenFileMappingW(READ_CONTROL, FALSE, kMappingName)}) {
        EXPECT_EQ(DescribeSecurity(made), UserOnlySecurityText());
        CloseHandle(made);
    }
    Pool().Terminate();

    const auto mappingFor = [](const std::wstring& descriptor) {
        PSECURITY_DESCRIPTOR security = nullptr;
        ConvertStringSecurityDescriptorToSecurityDescriptorW(descriptor.c_str(), SDDL_REVISION_1, &security, nullptr);
        SECURITY_ATTRIBUTES attributes{sizeof attributes, security, FALSE};
        const HANDLE mapping =
            CreateFileMappingW(INVALID_HANDLE_VALUE, &attributes, PAGE_READWRITE, 0, 11268, kMappingName);
        LocalFree(security);
        return mapping;
    };
    // Made by the system account, open to everyone; or the name of an object of another kind.
    const std::function<HANDLE()> squatters[] = {
        [] { return CreateHeldMutex(kMutexName, L"O:SYD:P(A;;GA;;;SY)(A;;GA;;;WD)"); },
        [&] { return mappingFor(L"O:SYD:P(A;;GA;;;SY)(A;;GA;;;WD)"); },
        [&] { return mappingFor(L"O:SYD:P(A;;GA;;;SY)"); },
        [] { return CreateEventW(nullptr, TRUE, TRUE, kMappingName); },
    };
    COpenOfficePrintJob job{Product()};
    for (const auto& squat : squatters) {
        const HANDLE squatter = squat();
        ASSERT_TRUE(squatter);
        EXPECT_EQ(Convert(job, WriteDocument(L"letter.odt")), FailedWith(-82));
        EXPECT_EQ(CountProcesses(L"soffice.exe"), 0);
        CloseHandle(squatter);
    }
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
    Pool().Initialize();
    const SharedTable table;
    while (table->AppendRecord({.processId = 1, .busy = GetCurrentProcessId()})) {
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
