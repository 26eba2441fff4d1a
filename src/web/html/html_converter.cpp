#include "web/html/html_converter.h"

#include <shlwapi.h>

#include "core/errors.h"
#include "core/stopwatch.h"
#include "framework/post_processing.h"
#include "monitor/announced_job.h"
#include "printer/dev_mode.h"
#include "product_keys.h"
#include "system/files.h"
#include "system/folders.h"
#include "web/export_watch.h"
#include "web/html/renderer_command_line.h"
#include "web/html/renderer_output.h"

namespace zav::ornivex::printer {
namespace {

constexpr DWORD kReadPauseMs = 10;
constexpr DWORD kExitLoadError = 1;
constexpr std::uint64_t kSmallestPdfSize = 51;

// False when the renderer outlasts the time-out.
bool AwaitRenderer(const HelperProcess& renderer, RendererOutput& output, DWORD timeout) {
    const Stopwatch rendering;
    while (!renderer.Wait(output.Read() ? 0 : kReadPauseMs)) {
        if (rendering.HasReached(timeout)) return false;
    }
    output.Read();
    return true;
}

// A page that lacks a picture or a style sheet is still worth having.
bool HasRendered(const HelperProcess& renderer, const RendererOutput& output, const std::wstring& pdf) {
    const std::optional<DWORD> exitCode = renderer.ExitCode();
    return exitCode == 0u ||
           (exitCode == kExitLoadError && output.ReportsMissingContent() && FileSize(pdf) >= kSmallestPdfSize);
}

}  // namespace

CHTMLConverter::CHTMLConverter(const CPDFSetting* setting, std::wstring digitalIdPassword)
    : HostedConverter{HostProgram::InFolder(GetProgramFolder64(), L"voqhtml.exe")},
      m_setting{setting},
      m_digitalIdPassword{std::move(digitalIdPassword)} {
    // The renderer writes every page.
    SetTakesNoPageRange();
}

prnConversionResult CHTMLConverter::Convert(CConversionInfo* request) {
    AnnouncedJob job{*request, AnnouncedJob::EarlyEnd::kRepeated};
    HelperProcess renderer;
    prnConversionResult result = prnConversionUnknownError;
    Attempt([&] {
        DEVMODEW devMode{};
        if (!ReadPrinterDevMode(PrinterNameOf(*request), devMode)) return;
        job.SetDevMode(devMode);
        result = prnConversionInitError;
        if (!job.Init() || !job.Start()) return;
        if (RunRenderer(*request, devMode, renderer, result) && PostProcessRendererOutput(*request))
            result = prnConversionSuccess;
    });

    job.End(result == prnConversionSuccess);
    // A route that did not get as far as the renderer has written nothing.
    if (!renderer) return result;
    m_host.StopHostProcess(renderer.Id());
    if (result == prnConversionSuccess) return result;
    BlameOutputIfUnwritable(*request);
    DeleteFileW(request->GetOutputFile());
    return result;
}

bool CHTMLConverter::RunRenderer(CConversionInfo& request, const DEVMODEW& devMode, HelperProcess& renderer,
                                 prnConversionResult& result) {
    ExportWatch watch{*this, request};
    result = prnConversionCannotOpenHost;
    DeleteFileW(request.GetOutputFile());
    RendererOutput output;
    const CommandLine commandLine = RendererCommandLine(m_host.path, request, devMode, m_setting);
    if (!output.WriteEnd() || !renderer.Launch(commandLine, {.output = output.WriteEnd()})) return false;
    watch.FollowLaunched(renderer.Id());

    result = prnConversionError;
    renderer.Resume();
    const bool ended = AwaitRenderer(renderer, output, request.GetFileConversionTimeout());
    if (ended && HasRendered(renderer, output, request.GetOutputFile())) return true;
    if (!ended || m_monitor.HasTimedOut()) result = prnConversionFileTimeout;
    return false;
}

bool CHTMLConverter::PostProcessRendererOutput(const CConversionInfo& request) const {
    const wchar_t* source = PathIsURLW(request.GetInputFile()) ? request.GetInputFile() : L"";
    return m_setting && FinishPdf(product_keys::kHtmlAccess, request.GetOutputFile(), request, *m_setting,
                                  m_digitalIdPassword, source);
}

}  // namespace zav::ornivex::printer
