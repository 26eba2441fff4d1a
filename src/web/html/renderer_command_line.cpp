#include "web/html/renderer_command_line.h"

#include <zavprnlib/html_print_job.h>

#include "core/numbers.h"
#include "core/text.h"
#include "framework/pdf_converter.h"
#include "printer/dev_mode.h"

namespace zav::ornivex::printer {
namespace {

constexpr double kPointsPerInch = 72;

void AddPageSwitches(CommandLine& commandLine, const _t_HTMLOption& options, const DEVMODEW& devMode) {
    const bool ownSize = options.PageWidth >= 0 && options.PageHeight >= 0;
    const std::pair<const wchar_t*, double> lengths[] = {
        {L"--page-width", ownSize ? options.PageWidth : GetDevModePageWidth(devMode)},
        {L"--page-height", ownSize ? options.PageHeight : GetDevModePageHeight(devMode)},
        {L"-L", options.MarginLeft},
        {L"-T", options.MarginTop},
        {L"-R", options.MarginRight},
        {L"-B", options.MarginBottom},
    };
    for (const auto& [name, inches] : lengths)
        commandLine.Argument(name).Argument(NumberText(inches * kPointsPerInch) + L"pt");

    commandLine.Argument(options.PrintBGColor ? L"--background" : L"--no-background");
    commandLine.Argument(L"--javascript-delay").Argument(std::to_wstring(options.WaitTimeAfterPageIsLoaded));
    const std::wstring_view user = FieldText(options.HTTPUsername), password = FieldText(options.HTTPPassword);
    if (!user.empty() && !password.empty())
        commandLine.Argument(L"--username").Argument(user).Argument(L"--password").Argument(password);
    commandLine.Argument(L"--print-media-type");
}

void AddImageSwitches(CommandLine& commandLine, const CPDFSetting& setting) {
    if (setting.Get_ImageDownsizing())
        commandLine.Argument(L"--image-dpi").Argument(std::to_wstring(setting.Get_ImageDownsizeResolution()));
    const prnImageCompression compression = setting.Get_ImageCompression();
    if (compression == prnImageCompressJpeg || compression == prnImageCompressAutomatic)
        commandLine.Argument(L"--image-quality").Argument(std::to_wstring(setting.Get_ImageQuality()));
}

}  // namespace

CommandLine RendererCommandLine(const std::wstring& path, const CConversionInfo& request, const DEVMODEW& devMode,
                                const CPDFSetting* setting) {
    CommandLine commandLine{path};
    commandLine.Argument(L"-q");
    if (const auto* options = OptionsOf<_t_HTMLOption>(request)) AddPageSwitches(commandLine, *options, devMode);
    if (setting) AddImageSwitches(commandLine, *setting);
    if (devMode.dmColor == DMCOLOR_MONOCHROME) commandLine.Argument(L"-g");
    return commandLine.Quoted(request.GetInputFile()).Quoted(request.GetOutputFile());
}

}  // namespace zav::ornivex::printer
