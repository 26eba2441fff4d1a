#include "printer/exchange_file.h"

#include <product_keys.h>
#include <sddl.h>
#include <shlobj.h>

#include <fstream>

#include "printer/product.h"
#include "support/files.h"

namespace standin {
namespace {

std::wstring UserFolder() {
    wchar_t* path = nullptr;
    SHGetKnownFolderPath(FOLDERID_LocalAppDataLow, KF_FLAG_CREATE, nullptr, &path);
    const std::unique_ptr<wchar_t, decltype(&CoTaskMemFree)> owner{path, CoTaskMemFree};
    return path ? path : L"";
}

std::wstring MachineFolder() {
    wchar_t path[MAX_PATH]{};
    DWORD size = sizeof path;
    RegGetValueW(HKEY_LOCAL_MACHINE, L"SYSTEM\\CurrentControlSet\\Control\\Session Manager\\Environment", L"TEMP",
                 RRF_RT_REG_SZ, nullptr, path, &size);
    return path;
}

// The record holds secrets, so no other account may read the file from the moment it exists.
std::wstring PrivateRights() {
    HANDLE token = nullptr;
    OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token);
    BYTE user[sizeof(TOKEN_USER) + SECURITY_MAX_SID_SIZE];
    DWORD size = 0;
    const bool known = token && GetTokenInformation(token, TokenUser, user, sizeof user, &size);
    if (token) CloseHandle(token);
    wchar_t* sid = nullptr;
    if (!known || !ConvertSidToStringSidW(reinterpret_cast<TOKEN_USER*>(user)->User.Sid, &sid)) return L"";
    const std::wstring rights = std::wstring{L"D:P(A;;FA;;;SY)(A;;FA;;;"} + sid + L")";
    LocalFree(sid);
    return rights;
}

}  // namespace

ExchangeFile::ExchangeFile(bool otherAccount, UINT number) : m_owned{number == 0} {
    std::wstring folder = otherAccount ? MachineFolder() : UserFolder();
    for (const wchar_t* level : {kVendorName, kProductName})
        CreateDirectoryW(folder.append(L"\\").append(level).c_str(), nullptr);
    if (number != 0) {
        m_number = GetTempFileNameW(folder.c_str(), L"ONQ", number, m_path);
        return;
    }
    PSECURITY_DESCRIPTOR rights = nullptr;
    if (!ConvertStringSecurityDescriptorToSecurityDescriptorW(PrivateRights().c_str(), SDDL_REVISION_1, &rights,
                                                              nullptr))
        return;
    SECURITY_ATTRIBUTES security{sizeof security, rights, FALSE};
    // As GetTempFileNameW picks a number, but making the file with the rights above.
    for (UINT step = 0, first = GetTickCount(); step <= 0xFFFF && m_number == 0; ++step) {
        const UINT candidate = (first + step) & 0xFFFF;
        if (candidate == 0 || !GetTempFileNameW(folder.c_str(), L"ONQ", candidate, m_path)) continue;
        const HANDLE file =
            CreateFileW(m_path, GENERIC_WRITE, 0, &security, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE) {
            CloseHandle(file);
            m_number = candidate;
        } else if (GetLastError() != ERROR_FILE_EXISTS) {
            break;
        }
    }
    LocalFree(rights);
}

bool ExchangeFile::Write(const Block& record) const {
    // In place: while the file is gone, another job could take its number.
    std::ofstream file{m_path, std::ios::binary};
    return m_number != 0 && file << record.Scrambled(product_keys::kExchangeKey).bytes << std::flush;
}

std::optional<Block> ExchangeFile::Read() const {
    const Block record = Block{ReadWholeFile(m_path).value_or("")}.Scrambled(product_keys::kExchangeKey);
    if (record.bytes.size() != job_record::kSize || record.Get(job_record::kRecordSize) != job_record::kSize)
        return std::nullopt;
    return record;
}

}  // namespace standin
