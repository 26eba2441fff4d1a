#include "web/image_converter.h"

#include <zavprnlib/image_print_job.h>

#include "framework/helper_print.h"
#include "system/folders.h"

namespace zav::ornivex::printer {

CImageConverter::CImageConverter() : HostedConverter{HostProgram::InFolder(GetProgramFolder64(), L"ZAVPRNIM.EXE")} {}

prnConversionResult CImageConverter::Convert(CConversionInfo* request) {
    return HelperPrint::Run(*this, *request, [&](HelperPrint& print) {
        CommandLine commandLine{m_host.path};
        commandLine.Switch(L"/i", request->GetInputFile())
            .Switch(L"/o", request->GetOutputFile())
            .Switch(L"/h", WindowArgument(m_dispatcherWindow));
        // The helper expects the character with the code 1, not the digit.
        if (OptionsOrDefaults<_t_ImageOption>(*request).TiffToPng) commandLine.Switch(L"/t", L"\x01");
        commandLine.Switch(L"/p", PrinterNameOf(*request));

        if (!print.Launch(commandLine)) return;
        print.ResumeAndWait();
        print.AdoptExitCode();
    });
}

}  // namespace zav::ornivex::printer
