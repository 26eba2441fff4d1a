#include "monitor/exchange_file.h"

#include <shlobj.h>

#include <cwchar>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "core/registry.h"
#include "core/unique_handle.h"
#include "monitor/job_record_form.h"
#include "printer/scrambler.h"
#include "system/accounts.h"
#include "system/dynamic_library.h"
#include "system/files.h"
#include "system/folders.h"
#include "system/user_only_objects.h"

namespace zav::ornivex::printer {
namespace {

constexpr const wchar_t* kFilePrefix = L"ONQ";

// A place that a host of low integrity can write to as well.
std::wstring FindUserFolder() {
    const auto shell = DynamicLibrary::FromSystemFolder(L"shell32.dll");
    auto* getKnownFolderPath = shell.Find<decltype(SHGetKnownFolderPath)>("SHGetKnownFolderPath");
    if (!getKnownFolderPath) return GetTempFolder();
    Unique<wchar_t*, &CoTaskMemFree> folder;
    return SUCCEEDED(getKnownFolderPath(FOLDERID_LocalAppDataLow, 0, nullptr, folder.Put())) ? folder.Get() : L"";
}

// Every running conversion reads the record of every new job while the printer waits, so the answer is kept.
std::wstring GetUserFolder() {
    static std::mutex lock;
    static std::wstring folder;
    const std::scoped_lock guard{lock};
    if (folder.empty()) folder = FindUserFolder();
    return folder;
}

// The name of job `jobNumber`'s file in a product folder.
DWORD MakePath(const std::wstring& folder, DWORD jobNumber, std::wstring& path) {
    wchar_t buffer[MAX_PATH];
    const UINT number = folder.empty() ? 0 : GetTempFileNameW(folder.c_str(), kFilePrefix, jobNumber, buffer);
    if (number != 0) path = buffer;
    return number;
}

// A record holds secrets, so its file is the user's alone from the moment it exists; GetTempFileNameW would make it
// with the folder's rights, which may let others read it. Numbers are tried from the clock on, as GetTempFileNameW
// does.
DWORD MakeNewFile(const std::wstring& folder, std::wstring& path) {
    UserOnlySecurity security{false};
    if (folder.empty() || !security.Get()) return 0;
    const DWORD first = LOWORD(GetTickCount());
    for (DWORD step = 0; step <= 0xFFFF; ++step) {
        const DWORD number = LOWORD(first + step);
        if (number == 0 || !MakePath(folder, number, path)) continue;
        const UniqueHandle file{
            CreateFileW(path.c_str(), GENERIC_WRITE, 0, security.Get(), CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr)};
        if (file) return number;
        if (const DWORD error = GetLastError(); error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS) return 0;
    }
    return 0;
}

UniqueHandle OpenToRead(const std::wstring& path) {
    return UniqueHandle{CreateFileW(path.c_str(), GENERIC_READ | READ_CONTROL, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr)};
}

bool ReadRecord(HANDLE file, _t_BCastOption& record) {
    FlatBCastOption flat;
    DWORD count = 0;
    if (!ReadFile(file, &flat, sizeof flat, &count, nullptr) || count != sizeof flat) return false;
    ScrambleExchangeData(&flat, sizeof flat);
    return FromFileForm(flat, record);
}

bool WriteRecord(HANDLE file, const _t_BCastOption& record) {
    FlatBCastOption flat;
    if (record.size != sizeof record || !ToFileForm(record, flat)) return false;
    ScrambleExchangeData(&flat, sizeof flat);
    DWORD written = 0;
    return WriteFile(file, &flat, sizeof flat, &written, nullptr) && written == sizeof flat && SetEndOfFile(file);
}

template <std::size_t size>
bool PutBack(wchar_t (&field)[size], const wchar_t (&asRead)[size]) {
    if (std::wmemcmp(field, asRead, size) == 0) return false;
    std::wmemcpy(field, asRead, size);
    return true;
}

}  // namespace

DWORD GetExchangeFilePath(DWORD jobNumber, std::wstring& path) {
    const std::wstring userFolder = MakeProductFolder(GetUserFolder());
    if (jobNumber == 0) return MakeNewFile(userFolder, path);
    // Only the low word goes into the name, and a low word of zero would make a new file.
    if (LOWORD(jobNumber) == 0 || !MakePath(userFolder, jobNumber, path)) return 0;
    if (FileExists(path)) return jobNumber;
    const std::wstring machineFolder = GetMachineTempFolder();
    return machineFolder.empty() || MakePath(MakeMachineProductFolder(machineFolder), jobNumber, path) ? jobNumber : 0;
}

bool ReadExchangeFile(_t_BCastOption& record, const std::wstring& path) {
    const UniqueHandle file = OpenToRead(path);
    return file && ReadRecord(file.Get(), record);
}

// Overwritten in place: emptying a file first makes some file systems flush it.
bool WriteExchangeFile(const _t_BCastOption& record, const std::wstring& path) {
    UserOnlySecurity security{false};
    const UniqueHandle file{CreateFileW(path.c_str(), GENERIC_WRITE, 0, security.Get(), OPEN_ALWAYS,
                                        FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr)};
    return file && WriteRecord(file.Get(), record);
}

std::optional<JobRecordFile> ReadJobRecord(DWORD jobNumber, _t_BCastOption& record, const JobRecordTest& isTheJobs) {
    // Only the low word goes into the name, and a low word of zero would make a new file.
    if (LOWORD(jobNumber) == 0) return std::nullopt;
    std::vector<std::wstring> folders{MakeProductFolder(GetUserFolder())};
    if (const std::wstring machineFolder = GetMachineTempFolder(); !machineFolder.empty())
        folders.push_back(MakeMachineProductFolder(machineFolder));

    const auto found = std::make_unique<_t_BCastOption>();
    for (std::size_t index = 0; index < folders.size(); ++index) {
        JobRecordFile file;
        if (!MakePath(folders[index], jobNumber, file.path)) continue;
        // Read through the handle whose rights are checked, so that the file cannot be swapped in between.
        const UniqueHandle handle = OpenToRead(file.path);
        if (!handle || !ReadRecord(handle.Get(), *found)) continue;
        file.trusted = IsTrustedProductFolder(folders[index]) && IsTrustedFile(handle.Get());
        // Any account may put a file into the machine's folder, but only a printer side of a trusted one announces
        // jobs.
        if (index > 0 && !file.trusted) continue;
        if (isTheJobs && !isTheJobs(*found, file)) continue;
        record = *found;
        file.mayHoldSecrets = file.trusted && IsCurrentUsersProcess(record.processId);
        return file;
    }
    return std::nullopt;
}

bool WriteJobRecord(const JobRecordFile& file, const _t_BCastOption& record) {
    const UniqueHandle handle{CreateFileW(file.path.c_str(), GENERIC_WRITE | READ_CONTROL, 0, nullptr, OPEN_EXISTING,
                                          FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr)};
    return handle && (!file.trusted || IsTrustedFile(handle.Get())) && WriteRecord(handle.Get(), record);
}

bool WithholdSecrets(_t_BCastOption& record, const _t_BCastOption& asRead) {
    const bool password = PutBack(record.digitalIdPassword, asRead.digitalIdPassword);
    bool banner = PutBack(record.bannerMessage, asRead.bannerMessage);
    if (const DWORD flag = asRead.flags & kJobHasBanner; (record.flags & kJobHasBanner) != flag) {
        record.flags = (record.flags & ~kJobHasBanner) | flag;
        banner = true;
    }
    const bool owner = PutBack(record.settings.security.ownerPassword, asRead.settings.security.ownerPassword);
    const bool user = PutBack(record.settings.security.userPassword, asRead.settings.security.userPassword);
    return password || banner || owner || user;
}

}  // namespace zav::ornivex::printer
