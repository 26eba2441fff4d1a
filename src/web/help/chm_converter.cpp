#include "web/help/chm_converter.h"

#include <zavprnlib/ie_extended_print_job.h>

#include "core/guid.h"
#include "core/stopwatch.h"
#include "core/uid.h"
#include "core/unicode.h"
#include "core/unique_handle.h"
#include "system/files.h"
#include "system/folders.h"
#include "system/helper_process.h"
#include "system/processes.h"
#include "system/temp_files.h"
#include "web/browser/ie_extended_converter.h"
#include "web/help/chm_reader.h"

namespace zav::ornivex::printer {
namespace {

std::wstring GetHtmlHelpPath() {
    wchar_t folder[MAX_PATH]{};
    GetWindowsDirectoryW(folder, MAX_PATH);
    return PathInFolder(folder, L"hh.exe");
}

prnConversionResult UnpackChm(const std::wstring& helpFile, std::wstring folder, DWORD timeout) {
    if (folder.ends_with(L'\\')) folder.pop_back();
    // Short paths need no quotes. Only a path that has no short form, and holds a blank, gets them.
    CommandLine commandLine{GetHtmlHelpPath()};
    commandLine.Argument(L"-decompile").Argument(GetShortPath(folder)).Argument(GetShortPath(helpFile));

    HelperProcess unpacker;
    if (!unpacker.Launch(commandLine, {.asSystemTool = true})) return prnConversionUnknownError;
    unpacker.Resume();
    if (!unpacker.Wait(WaitLimit(timeout))) {
        TerminateWithExitCode(unpacker.Handle());
        return prnConversionFileTimeout;
    }
    return unpacker.ExitCode() == 0u ? prnConversionSuccess : prnConversionUnknownError;
}

// A file that cannot be read counts as damaged.
std::string ReadChmDefaultTopic(const std::wstring& helpFile) {
    const UniqueHandle file{CreateFileW(helpFile.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                        OPEN_EXISTING, FILE_FLAG_RANDOM_ACCESS, nullptr)};
    LARGE_INTEGER size{};
    if (!file || !GetFileSizeEx(file.Get(), &size)) return ParseChmDirectory(Bytes{});
    const ReadAt read = [&file](std::uint64_t offset, std::span<std::uint8_t> into) {
        ReadFileAt(file.Get(), offset, into);
    };
    return ParseChmDirectory(static_cast<std::uint64_t>(size.QuadPart), read);
}

// None when the help file names no page, a missing one, or a file that is not its own.
std::optional<std::wstring> FindStartPage(const std::wstring& helpFile, const std::wstring& folder) {
    const std::string topic = ReadChmDefaultTopic(helpFile);
    std::wstring page = folder + MultiByteToWideString(CP_UTF8, topic);
    if (topic.empty() || !AbsolutePath(page).starts_with(AbsolutePath(folder)) || !FileExists(page))
        return std::nullopt;
    return page;
}

}  // namespace

prnConversionResult CCHMConverter::Convert(CConversionInfo* request) {
    const Stopwatch converting;
    const DWORD timeout = request->GetFileConversionTimeout();
    const TempFolderGuard folder{std::wstring{core::kJobMarker} + core::CGUID{}.GetText()};

    const prnConversionResult unpacked = UnpackChm(request->GetInputFile(), folder.Path(), timeout);
    if (unpacked != prnConversionSuccess) return unpacked;
    const std::optional<std::wstring> page = FindStartPage(request->GetInputFile(), folder.Path());
    if (!page) return prnConversionUnknownError;

    const DWORD elapsed = converting.Elapsed();
    if (elapsed >= WaitLimit(timeout)) return prnConversionFileTimeout;
    CConversionInfo pageRequest{*request};
    pageRequest.SetInputFile(page->c_str());
    if (timeout != 0) pageRequest.SetFileConversionTimeout(timeout - elapsed);

    std::optional<_t_IEExtendedOption> extendedOptions;
    if (dynamic_cast<CIEExtendedConverter*>(m_browser.get())) {
        extendedOptions.emplace().ApplyBGColorToPaper = 1;
        pageRequest.SetCustomInfo(&*extendedOptions, sizeof *extendedOptions);
    }
    return m_browser->Convert(&pageRequest);
}

}  // namespace zav::ornivex::printer
