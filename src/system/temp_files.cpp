#include "system/temp_files.h"

#include "core/uid.h"
#include "core/unicode.h"
#include "system/files.h"
#include "system/folder_deletion.h"
#include "system/folders.h"

namespace zav::ornivex::printer {

std::wstring CreateTempFile(const wchar_t* prefix, unsigned* number) {
    wchar_t path[MAX_PATH];
    const std::wstring folder = GetWorkingFolder();
    const UINT unique = folder.empty() ? 0 : GetTempFileNameW(folder.c_str(), prefix, 0, path);
    if (number) *number = unique;
    return unique ? path : L"";
}

bool IsJobFolder(const std::wstring& folder) {
    const std::wstring path = folder.substr(0, folder.find_last_not_of(L'\\') + 1);
    return FileNameOf(path).starts_with(core::kJobMarker) &&
           EqualsIgnoringCase(path, PathInFolder(GetWorkingFolder(), FileNameOf(path)));
}

void TempFileGuard::Reset(std::wstring path) {
    if (!m_path.empty()) RemoveFile(m_path);
    m_path = std::move(path);
}

TempFolderGuard::TempFolderGuard(const std::wstring& name) : m_path{PathInFolder(GetWorkingFolder(), name)} {
    if (m_path.empty()) return;
    m_path = WithBackslash(m_path);
    CreateDirectoryW(m_path.c_str(), nullptr);
}

TempFolderGuard::~TempFolderGuard() { DeleteJobFolder(m_path); }

}  // namespace zav::ornivex::printer
