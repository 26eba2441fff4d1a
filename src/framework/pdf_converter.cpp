/*
 * Implements the file and process helpers that the routes share. The noexcept ones run their work
 * inside ValueOr or Attempt, so a failure turns into a plain answer. Both copy methods meet in
 * CopyToWorkingFolder and differ in the name they give the file; RemoveTempFile later undoes their
 * work.
 */
#include "framework/pdf_converter.h"

#include <shlwapi.h>

#include "core/errors.h"
#include "core/guid.h"
#include "core/message_pump.h"
#include "core/text.h"
#include "system/files.h"
#include "system/folders.h"
#include "system/processes.h"
#include "system/temp_files.h"
#include "system/top_level_windows.h"

namespace zav::ornivex::printer {
namespace {

constexpr int kSearchPasses = 4;
constexpr DWORD kSearchPauseMs = 200;

}  // namespace

IFeature::IFeature() = default;
IFeature::~IFeature() = default;
IConverter::IConverter() = default;
IConverter::~IConverter() = default;

bool CPDFConverter::MakeTempCopyOfInput(const wchar_t* input, std::wstring& copyPath, bool ownFolder) noexcept {
    copyPath.clear();
    return ValueOr(false, [&] {
        // PathFindExtensionW gives an empty string for a name without extension, and the copy is
        // then named by the UID alone.
        const std::wstring uid = GetPrintMonitor()->GetJobUID().GetText();
        return CopyToWorkingFolder(input, uid + PathFindExtensionW(input), copyPath, ownFolder);
    });
}

bool CPDFConverter::MakeTempCopyOfInputPlain(const wchar_t* input, std::wstring& copyPath, bool ownFolder) noexcept {
    copyPath.clear();
    return ValueOr(false, [&] { return CopyToWorkingFolder(input, core::CGUID{}.GetText(), copyPath, ownFolder); });
}

void CPDFConverter::BlameOutputIfUnwritable(const CConversionInfo& request) noexcept {
    Attempt([&] {
        if (!CanWriteFile(std::wstring{TextOrEmpty(request.GetOutputFile())}))
            m_ownPrinterResult = prnPrinterCannotCreateOutput;
    });
}

bool CPDFConverter::CopyToWorkingFolder(const wchar_t* input, const std::wstring& name, std::wstring& copyPath,
                                        bool ownFolder) {
    std::wstring folder = GetWorkingFolder();
    if (folder.empty()) return false;
    if (ownFolder) {
        folder = WithBackslash(folder + GetPrintMonitor()->GetJobUID().GetText());
        // The result is not checked because the folder may exist from an earlier copy of the same
        // job. If it is really missing, the copy below fails.
        CreateDirectoryW(folder.c_str(), nullptr);
    }
    std::wstring path = folder + name;
    if (!CopyFileW(input, path.c_str(), FALSE)) {
        if (ownFolder) DeleteFolder(folder, false);
        return false;
    }
    // CopyFileW carries the attributes over, and a read-only input would otherwise give a copy
    // that can be neither changed nor deleted.
    SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
    copyPath = std::move(path);
    return true;
}

bool CPDFConverter::RemoveTempFile(const std::wstring& path, bool withFolder) noexcept {
    return ValueOr(false, [&] {
        const std::wstring folder = FolderOf(path);
        // The folder check matters for copies made without a folder of their own: they lie
        // directly in the shared working folder, which must not be deleted with them.
        return withFolder && IsJobFolder(folder) ? DeleteFolder(folder, true) : RemoveFile(path);
    });
}

DWORD CPDFConverter::FindHostProcessId(const std::wstring& imageName, const std::wstring& windowTitle) noexcept {
    return ValueOr(0, [&]() -> DWORD {
        for (int pass = 0; pass < kSearchPasses; ++pass) {
            // Takes a new snapshot in each pass, so a host that starts during the search is found
            // too.
            for (const DWORD pid : ProcessSnapshot{}.FindProcessIdsByName(imageName)) {
                if (FindProcessWindow(pid, windowTitle, true)) return pid;
            }
            SleepWithMessagePump(nullptr, kSearchPauseMs);
        }
        return 0;
    });
}

bool CPDFConverter::IsProcessOfCurrentUser(HANDLE process) noexcept {
    wchar_t user[MAX_PATH];
    DWORD size = MAX_PATH;
    // An unknown user or owner counts as the current one, so a failed query does not make a caller
    // reject its host.
    if (!process || !GetUserNameW(user, &size)) return true;
    return ValueOr(true, [&] {
        const std::wstring owner = GetProcessUserName(process);
        return owner.empty() || owner == user;
    });
}

}  // namespace zav::ornivex::printer
