/*
 * Prints an XPS package through a helper program, with an optional step before it. Print runs both
 * inside HelperPrint::Run; when the step returns false, the helper is not started and the step's
 * result stands. WriteLinks is such a step: it leaves the links file with m_linksFile and its path
 * in the request.
 */
#include "xps/xps_print.h"

#include <new>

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
    // Set ahead of each stage, so that an early return already carries its result.
    result = prnConversionXmlLiteMissing;
    const XmlLiteModule xmlLite;
    if (!xmlLite) return false;

    CPrintMonitor& monitor = *m_converter.GetPrintMonitor();
    // The lambda refers to the converter's monitor, so no copy of the watch may outlive that.
    const ReadingWatch watch{[&monitor] { return monitor.IsWatching(); }};
    const std::wstring uid = monitor.GetJobUID().GetText();
    try {
        result = prnConversionError;
        m_linksFile.Reset(CreateLinksStructureFile(xmlLite, m_package, uid, withLinks, watch));
    } catch (const ReadingAbandoned&) {
        throw;  // The watch has ended and has the result.
    } catch (const PackageTooLarge&) {
        result = prnConversionCannotCreateTempData;
        return false;
    } catch (const std::bad_alloc&) {
        // std::bad_alloc derives from std::exception, so this handler must stand before the
        // general one, or lack of memory would be reported as an unreadable input.
        result = prnConversionOutOfMemory;
        return false;
    } catch (const std::exception&) {
        result = prnConversionCannotOpenInput;  // A damaged font, or a part broken into pieces that do not fit.
        return false;
    }
    // Reached only with the file written, so a failed step leaves the request's hint untouched.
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
