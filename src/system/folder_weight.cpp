#include "system/folder_weight.h"

#include <windows.h>

#include "core/unique_handle.h"

namespace zav::ornivex::printer {
namespace {

bool TakeContents(const std::wstring& folder, UnpackBudget& budget) {
    WIN32_FIND_DATAW entry;
    const Unique<HANDLE, &FindClose> search{FindFirstFileExW(
        (folder + L"\\*").c_str(), FindExInfoBasic, &entry, FindExSearchNameMatch, nullptr, FIND_FIRST_EX_LARGE_FETCH)};
    for (bool more = static_cast<bool>(search); more; more = FindNextFileW(search.Get(), &entry)) {
        const std::wstring_view name = entry.cFileName;
        if (name == L"." || name == L"..") continue;
        const bool isFolder = (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) &&
                              !(entry.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT);
        if (isFolder) {
            if (!budget.TakeFolder() || !TakeContents(folder + L'\\' + entry.cFileName, budget)) return false;
        } else if (!budget.TakePart(std::uint64_t{entry.nFileSizeHigh} << 32 | entry.nFileSizeLow)) {
            return false;
        }
    }
    return true;
}

}  // namespace

bool FolderFitsBudget(const std::wstring& folder, UnpackBudget budget) { return TakeContents(folder, budget); }

}  // namespace zav::ornivex::printer
