#include "printer/exchange_file.h"

#include <product_keys.h>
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

}  // namespace

ExchangeFile::ExchangeFile(bool otherAccount, UINT number) : m_owned{number == 0} {
    std::wstring folder = otherAccount ? MachineFolder() : UserFolder();
    for (const wchar_t* level : {kVendorName, kProductName})
        CreateDirectoryW(folder.append(L"\\").append(level).c_str(), nullptr);
    m_number = GetTempFileNameW(folder.c_str(), L"ONQ", number, m_path);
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
