#include "web/help/chm_converter.h"

#include <zavprnlib/ie_extended_print_job.h>

#include "core/guid.h"
#include "core/reading_watch.h"
#include "core/stopwatch.h"
#include "core/uid.h"
#include "core/unicode.h"
#include "core/unique_handle.h"
#include "system/files.h"
#include "system/folder_weight.h"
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

/// The first pause between two weighings of what the unpacker wrote. A folder that takes long to weigh is weighed less
/// often, so that weighing takes a fifth of the time at most.
constexpr DWORD kFirstWeighingPauseMs = 20;
constexpr DWORD kPausePerWeighing = 4;

/// What is left of a time-out of the API, where 0 means no limit; 1 ms at least of one that is not yet over.
DWORD Remaining(DWORD timeout, const Stopwatch& clock) {
    return timeout == 0 ? 0 : timeout - std::min(timeout - 1, clock.Elapsed());
}

/// The unpacker writes what the help file tells it to, so what it writes is weighed against the budget while it runs,
/// and once more when it is done.
prnConversionResult UnpackChm(const std::wstring& helpFile, std::wstring folder, DWORD timeout,
                              const UnpackBudget& budget) {
    if (folder.ends_with(L'\\')) folder.pop_back();
    // Short paths need no quotes. Only a path that has no short form, and holds a blank, gets them.
    CommandLine commandLine{GetHtmlHelpPath()};
    commandLine.Argument(L"-decompile").Argument(GetShortPath(folder)).Argument(GetShortPath(helpFile));

    HelperProcess unpacker;
    if (!unpacker.Launch(commandLine, {.asSystemTool = true})) return prnConversionUnknownError;
    unpacker.Resume();
    const Stopwatch unpacking;
    for (DWORD pause = kFirstWeighingPauseMs;;) {
        if (unpacker.Wait(std::min(pause, WaitLimit(Remaining(timeout, unpacking))))) break;
        if (unpacking.HasReached(timeout)) {
            TerminateWithExitCode(unpacker.Handle());
            return prnConversionFileTimeout;
        }
        const Stopwatch weighing;
        if (!FolderFitsBudget(folder, budget)) {
            TerminateWithExitCode(unpacker.Handle());
            return prnConversionCannotCreateTempData;
        }
        pause = std::max(kFirstWeighingPauseMs, kPausePerWeighing * weighing.Elapsed());
    }
    if (!FolderFitsBudget(folder, budget)) return prnConversionCannotCreateTempData;
    return unpacker.ExitCode() == 0u ? prnConversionSuccess : prnConversionUnknownError;
}

/// The help file's bytes, read where they are needed.
class HelpFileReader {
public:
    explicit HelpFileReader(const std::wstring& path)
        : m_file{CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                             FILE_FLAG_RANDOM_ACCESS, nullptr)} {
        LARGE_INTEGER size{};
        if (m_file && GetFileSizeEx(m_file.Get(), &size)) m_size = static_cast<std::uint64_t>(size.QuadPart);
    }
    HelpFileReader(const HelpFileReader&) = delete;
    HelpFileReader& operator=(const HelpFileReader&) = delete;

    std::uint64_t Size() const { return m_size; }
    const ReadAt& Reader() const { return m_read; }

    /// Throws std::runtime_error when the file is damaged, and ReadingAbandoned as `watch` does.
    std::string ReadChmDefaultTopic(const ReadingWatch& watch) const {
        return ParseChmDirectory(m_size, m_read, watch);
    }

private:
    UniqueHandle m_file;
    std::uint64_t m_size = 0;  // A file that cannot be read counts as an empty one, which is damaged.
    ReadAt m_read = [this](std::uint64_t offset, std::span<std::uint8_t> into) {
        ReadFileAt(m_file.Get(), offset, into);
    };
};

// A help file's directory may list one range of its content under any number of names, and the unpacker writes each:
// what the directory lists is held to the budget before anything is unpacked. A directory that cannot be walked to its
// end is left to the unpacker and to the reading of the default topic, which fail on what they need of it, while the
// weighing of the folder bounds what the unpacker writes.
bool ListedFilesFit(const HelpFileReader& help, UnpackBudget budget, const ReadingWatch& watch) {
    try {
        WalkChmListing(help.Size(), help.Reader(), watch, [&budget](const ChmListedFile& file) {
            if (!budget.Take(file.folders * UnpackBudget::kBlockBytes) || !budget.TakePart(file.bytes))
                throw PackageTooLarge{};
        });
    } catch (const PackageTooLarge&) {
        return false;
    } catch (const std::runtime_error&) {
    }
    return true;
}

// None when the help file names no page, a missing one, or a file that is not its own.
std::optional<std::wstring> FindStartPage(const HelpFileReader& help, const std::wstring& folder,
                                          const ReadingWatch& watch) {
    const std::string topic = help.ReadChmDefaultTopic(watch);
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

    const HelpFileReader help{request->GetInputFile()};
    // Whatever it unpacks to is held to the budget of an XPS package of its size.
    const UnpackBudget budget{help.Size()};
    const ReadingWatch inTime{[&] { return !converting.HasReached(timeout); }};

    std::optional<std::wstring> page;
    try {
        if (!ListedFilesFit(help, budget, inTime)) return prnConversionCannotCreateTempData;
        const prnConversionResult unpacked =
            UnpackChm(request->GetInputFile(), folder.Path(), Remaining(timeout, converting), budget);
        if (unpacked != prnConversionSuccess) return unpacked;
        page = FindStartPage(help, folder.Path(), inTime);
    } catch (const ReadingAbandoned&) {
        return prnConversionFileTimeout;
    }
    if (!page) return prnConversionUnknownError;

    const DWORD elapsed = converting.Elapsed();
    if (elapsed >= WaitLimit(timeout)) return prnConversionFileTimeout;
    CConversionInfo pageRequest{*request};
    pageRequest.SetInputFile(page->c_str());
    // The browser's job reads the help file too.
    GetPrintMonitor()->AddOtherInputs({request->GetInputFile()});
    if (timeout != 0) pageRequest.SetFileConversionTimeout(timeout - elapsed);

    std::optional<_t_IEExtendedOption> extendedOptions;
    if (dynamic_cast<CIEExtendedConverter*>(m_browser.get())) {
        extendedOptions.emplace().ApplyBGColorToPaper = 1;
        pageRequest.SetCustomInfo(&*extendedOptions, sizeof *extendedOptions);
    }
    return m_browser->Convert(&pageRequest);
}

}  // namespace zav::ornivex::printer
