#include "system/folder_deletion.h"

#include <windows.h>

#include <memory>
#include <string_view>
#include <vector>

#include "core/errors.h"
#include "core/thread_base.h"
#include "core/uid.h"
#include "core/unique_handle.h"
#include "system/files.h"
#include "system/folders.h"
#include "system/temp_files.h"

namespace zav::ornivex::printer {
namespace {

/// What a caller waits for a folder at most; a conversion's own folder is mostly gone well within it.
constexpr DWORD kCallerWaitMs = 1000;
/// The mark of a folder whose deletion was handed on is the folder's name with this added.
constexpr std::wstring_view kMarkSuffix = L".deleting";

/// A folder that a thread of its own deletes, and its mark, held open without sharing so that nobody else takes it on.
struct HandedOn {
    std::wstring folder;
    std::wstring mark;
    UniqueHandle hold;
};

UniqueHandle HoldMark(const std::wstring& mark, DWORD disposition) {
    return UniqueHandle{
        CreateFileW(mark.c_str(), GENERIC_READ, 0, nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr)};
}

/// The marks that nobody holds: their deleters have gone before they were done.
void TakeOnAbandoned(std::vector<HandedOn>& folders) {
    const std::wstring working = GetWorkingFolder();
    if (working.empty()) return;
    const std::wstring pattern = working + std::wstring{core::kJobMarker} + L'*' + std::wstring{kMarkSuffix};
    WIN32_FIND_DATAW found;
    const Unique<HANDLE, &FindClose> search{FindFirstFileW(pattern.c_str(), &found)};
    for (bool more = static_cast<bool>(search); more; more = FindNextFileW(search.Get(), &found)) {
        const std::wstring mark = working + found.cFileName;
        if (!mark.ends_with(kMarkSuffix)) continue;
        const std::wstring folder = mark.substr(0, mark.size() - kMarkSuffix.size());
        if (!IsJobFolder(folder)) continue;
        if (UniqueHandle hold = HoldMark(mark, OPEN_EXISTING)) folders.push_back({folder, mark, std::move(hold)});
    }
}

void DeleteHandedOn(HandedOn& handedOn) {
    DeleteFolder(handedOn.folder, true);
    // What cannot be deleted now keeps its mark, for a later try.
    if (DirectoryExists(handedOn.folder)) return;
    handedOn.hold.Reset();
    RemoveFile(handedOn.mark);
}

void DeleteOnNewThread(std::vector<HandedOn> folders) {
    if (folders.empty()) return;
    // Shared, as a thread's work must be copyable; the thread is its only owner.
    const auto work = std::make_shared<std::vector<HandedOn>>(std::move(folders));
    core::RunOnNewThread([work] {
        for (HandedOn& folder : *work) DeleteHandedOn(folder);
    });
}

}  // namespace

void DeleteJobFolder(const std::wstring& path) noexcept {
    Attempt([&] {
        if (!IsJobFolder(path)) return;
        std::vector<HandedOn> left;
        if (!DeleteFolderWithin(path, kCallerWaitMs) && DirectoryExists(path)) {
            const std::wstring folder = path.substr(0, path.find_last_not_of(L'\\') + 1);
            const std::wstring mark = folder + std::wstring{kMarkSuffix};
            left.push_back({folder, mark, HoldMark(mark, OPEN_ALWAYS)});
        }
        TakeOnAbandoned(left);
        DeleteOnNewThread(std::move(left));
    });
}

void TakeOverAbandonedJobFolders() noexcept {
    Attempt([] {
        std::vector<HandedOn> abandoned;
        TakeOnAbandoned(abandoned);
        DeleteOnNewThread(std::move(abandoned));
    });
}

}  // namespace zav::ornivex::printer
