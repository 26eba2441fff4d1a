#include "support/jobs.h"

#include <shlobj.h>
#include <tlhelp32.h>
#include <winspool.h>

namespace zav::ornivex::printer::test {

const ZAVPRODUCTINFO* Product() {
    static CPrinter printer;
    return printer.GetProductInfo();
}

std::wstring WorkingFolder() {
    wchar_t temp[MAX_PATH + 1]{};
    GetTempPathW(MAX_PATH, temp);
    return std::wstring{temp} + L"Zavitek\\Quillharbor7\\";
}

void LeaveAbandonedJobFolder() {
    const std::wstring left = WorkingFolder() + L"@ZAV@left";
    ASSERT_EQ(SHCreateDirectoryExW(nullptr, (left + L"\\Pages").c_str(), nullptr), ERROR_SUCCESS);
    ASSERT_TRUE(standin::WriteWholeFile(left + L"\\Pages\\1.fpage", "x"));
    ASSERT_TRUE(standin::WriteWholeFile(left + L".deleting", ""));
}

std::wstring DefaultPrinter() {
    wchar_t name[MAX_PATH]{};
    DWORD size = MAX_PATH;
    GetDefaultPrinterW(name, &size);
    return name;
}

std::wstring OutputPath() { return TestPath(L"out.pdf"); }

Outcome Convert(CPrintJob& job, const std::wstring& input, const std::wstring& output) {
    const prnResult thrown = ThrownCode([&] { job.PrintOut(input.c_str(), output.c_str()); });
    return {thrown, job.GetConversionResult()};
}

std::vector<DWORD> FindProcesses(const std::wstring& imageName) {
    const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    PROCESSENTRY32W entry{sizeof entry};
    std::vector<DWORD> found;
    for (BOOL more = Process32FirstW(snapshot, &entry); more; more = Process32NextW(snapshot, &entry)) {
        if (lstrcmpiW(entry.szExeFile, imageName.c_str()) == 0) found.push_back(entry.th32ProcessID);
    }
    CloseHandle(snapshot);
    return found;
}

void EndProcesses(const std::wstring& imageName) {
    for (const DWORD id : FindProcesses(imageName)) {
        if (const HANDLE process = OpenProcess(PROCESS_TERMINATE, FALSE, id)) {
            TerminateProcess(process, 1);
            CloseHandle(process);
        }
    }
}

int CountProcesses(const std::wstring& imageName) { return static_cast<int>(FindProcesses(imageName).size()); }

void ExpectNothingLeftBehind(const std::wstring& hostImage) {
    EXPECT_THAT(ListFolder(WorkingFolder()), testing::IsEmpty());
    EXPECT_TRUE(WaitUntil([&] { return CountProcesses(hostImage) == 0; })) << Utf8(hostImage) << " still runs";
    EXPECT_THAT(JournalEntries(Utf8(hostImage), "leak "), testing::IsEmpty()) << "left open in " << Utf8(hostImage);
}

std::vector<std::string> EventLog::Events() const {
    const std::scoped_lock lock{m_lock};
    return m_events;
}

prnMonitorResponse EventLog::Note(const std::string& event, CPrintJobInfo* info) {
    {
        const std::scoped_lock lock{m_lock};
        m_events.push_back(event);
    }
    return respond ? respond(event, info) : prnMonitorContinue;
}

DeletingListener::DeletingListener(CPrintJob* job, const std::string& event) : m_job{job} {
    respond = [this, event](const std::string& heard, CPrintJobInfo*) {
        if (heard.starts_with(event)) delete std::exchange(m_job, nullptr);
        return prnMonitorContinue;
    };
}

prnResult PrintOutDeleted(CPrintJob* job, const std::string& event, const std::wstring& input) {
    DeletingListener listener{job, event};
    job->SetEventListener(&listener);
    try {
        job->PrintOut(input.c_str(), OutputPath().c_str());
    } catch (const CPrintException& error) {
        return error.GetErrorCode();
    }
    return prnSuccess;
}

}  // namespace zav::ornivex::printer::test
