#include "office/word/word_independent_converter.h"

#include "framework/helper_print.h"
#include "system/folders.h"
#include "system/temp_files.h"

namespace zav::ornivex::printer {

CWordIndependentConverter::CWordIndependentConverter()
    : HostedConverter{HostProgram::InFolder(GetProgramFolder64(), L"Marvok.exe")} {}

prnConversionResult CWordIndependentConverter::Convert(CConversionInfo* request) {
    TempFileGuard linksFile{
        PathInFolder(GetWorkingFolder(), m_monitor.GetJobUID().GetText() + std::wstring{L".links"})};
    request->SetDriverHint(linksFile.Path().c_str());

    const prnConversionResult result = HelperPrint::Run(*this, *request, [&](HelperPrint& print) {
        CommandLine commandLine{m_host.path};
        commandLine.Switch(L"/i", request->GetInputFile())
            .Switch(L"/s", linksFile.Path())
            .Switch(L"/p", PrinterNameOf(*request));
        if (print.Launch(commandLine)) print.ResumeAndWait();
    });
    if (result == prnConversionSuccess) linksFile.Release();
    return result;
}

}  // namespace zav::ornivex::printer
