#include "web/browser/ie_converter.h"

#include "core/scope_exit.h"
#include "framework/helper_print.h"
#include "printer/default_printer_scope.h"
#include "system/files.h"
#include "system/folders.h"
#include "web/browser/print_template.h"

namespace zav::ornivex::printer {
namespace {

constexpr const wchar_t* kIgnoreBordersHint = L"<ignoreIEBorders>";
constexpr DWORD kExitCannotOpenInput = 1;

HostProgram Helper(bool ie8Emulation) {
    return HostProgram::InFolder(GetProgramFolder64(), ie8Emulation ? L"VOQIE8HLP.EXE" : L"VOQIEHLP.EXE");
}

CommandLine HelperCommandLine(const HostProgram& helper, const CConversionInfo& request,
                              const std::wstring& printTemplate) {
    CommandLine commandLine{helper.path};
    commandLine.Switch(L"/i", request.GetInputFile()).Switch(L"/p", PrinterNameOf(request));
    if (const auto* options = OptionsOf<_t_IEOption>(request)) {
        if (options->ResumeOnError) commandLine.Switch(L"/e", L"true");
        commandLine.Switch(L"/t", printTemplate).Switch(L"/w", std::to_wstring(options->WaitTimeAfterPageIsLoaded));
    }
    return commandLine;
}

}  // namespace

CIEConverter::CIEConverter() : HostedConverter{Helper(false)} {}

prnConversionResult CIEConverter::Convert(CConversionInfo* request) {
    const auto options = OptionsOrDefaults<_t_IEOption>(*request);
    m_host = Helper(options.IE8Emulation);

    // Removed only once the helper is gone, which may hold it open.
    const std::wstring printTemplate = NeedsPrintTemplate(options) ? WritePrintTemplate(options) : L"";
    const ScopeExit removeTemplate{[&] {
        if (!printTemplate.empty()) RemoveTempFile(printTemplate, true);
    }};
    if (!printTemplate.empty()) request->SetDriverHint(kIgnoreBordersHint);

    return HelperPrint::Run(*this, *request, [&](HelperPrint& print) {
        if (!print.Launch(HelperCommandLine(m_host, *request, printTemplate))) return;
        print.result = prnConversionCannotSetPrinter;
        const DefaultPrinterScope defaultPrinter{PrinterNameOf(*request)};
        print.ResumeAndWait();
        if (print.result == prnConversionHostTerminatedDuringInit && print.Helper().ExitCode() == kExitCannotOpenInput)
            print.result = prnConversionCannotOpenInput;
    });
}

std::wstring CIEConverter::WritePrintTemplate(const _t_IEOption& options) noexcept {
    std::wstring path;
    const bool written = ValueOr(false, [&] {
        const std::wstring shipped = PathInFolder(FolderOf(m_host.path), L"IE.HTM");
        const auto script = ReadFileBytes(shipped);
        return script && MakeTempCopyOfInput(shipped.c_str(), path, true) &&
               WriteFileBytes(path, MakePrintTemplate(options, *script));
    });
    if (written) return path;
    if (!path.empty()) RemoveTempFile(path, true);
    return {};
}

}  // namespace zav::ornivex::printer
