#include "xps/xps_print.h"

#include "framework/helper_print.h"
#include "system/folders.h"
#include "system/xml_lite_module.h"
#include "xps/links_structure_file.h"

namespace zav::ornivex::printer {
namespace {

bool StartXpsHelper(HelperPrint& print, const HostProgram& helper, const wchar_t* printerName,
                    const std::wstring& package) {
    CommandLine commandLine{helper.path};
    commandLine.Switch(L"/i", package).Switch(L"/p", printerName);
    return print.Launch(commandLine);
}

}  // namespace

XpsHelperConverter::XpsHelperConverter()
    : HostedConverter{HostProgram::InFolder(GetProgramFolder64(), L"ZAVPRNXPS.EXE")} {
    m_com.Initialize(COINIT_APARTMENTTHREADED);
}

bool XpsPrint::WriteLinks(bool withLinks, prnConversionResult& result) {
    result = prnConversionXmlLiteMissing;
    const XmlLiteModule xmlLite;
    if (!xmlLite) return false;

    result = prnConversionError;
    const std::wstring uid = m_converter.GetPrintMonitor()->GetJobUID().GetText();
    m_linksFile.Reset(CreateLinksStructureFile(xmlLite, m_package, uid, withLinks));
    m_request.SetDriverHint(m_linksFile.Path().c_str());
    return true;
}

prnConversionResult XpsPrint::Print(const Step& firstStep) {
    const prnConversionResult result = HelperPrint::Run(m_converter, m_request, [&](HelperPrint& print) {
        if (firstStep && !firstStep(print.result)) return;
        if (StartXpsHelper(print, m_converter.GetHost(), PrinterNameOf(m_request), m_package)) print.ResumeAndWait();
    });
    if (result == prnConversionSuccess) m_linksFile.Release();
    return result;
}

}  // namespace zav::ornivex::printer
