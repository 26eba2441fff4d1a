/*
 * Chooses the conversion route from the kind of file and the job's preferences, and finds the
 * installed Word version in the registry. ChooseJobType asks the tables in turn: Office types
 * first, then HTML and XML by browser, then fixed routes, with the generic route for the rest.
 */
#include "framework/job_type.h"

#include "core/registry.h"
#include "core/table.h"

namespace zav::ornivex::printer {
namespace {

struct OfficeRoutes {
    prnPrintJobType print;
    prnPrintJobType exported;
    prnPrintJobType officeSuite;
};

// The last column repeats the print route for Visio and Publisher, so a preference for OpenOffice
// changes nothing there.
constexpr std::pair<prnFileType, OfficeRoutes> kOfficeRoutes[] = {
    {prnFileWord, {prnJobWord, prnJobWordEx, prnJobOpenOffice}},
    {prnFileText, {prnJobWord, prnJobWordEx, prnJobOpenOffice}},
    {prnFileExcel, {prnJobExcel, prnJobExcelEx, prnJobOpenOffice}},
    {prnFilePowerPoint, {prnJobPowerPoint, prnJobPowerPointEx, prnJobOpenOffice}},
    {prnFileVisio, {prnJobVisio, prnJobVisioEx, prnJobVisio}},
    {prnFilePublisher, {prnJobPublisher, prnJobPublisherEx, prnJobPublisher}},
};

constexpr std::pair<prnWebBrowserPreference, prnPrintJobType> kBrowserRoutes[] = {
    {prnBrowserIEExtended, prnJobIEExtended},
    {prnBrowserHTML, prnJobHTML},
};

constexpr std::pair<prnFileType, prnPrintJobType> kFixedRoutes[] = {
    {prnFileNoExtension, prnJobNone},
    {prnFileImage, prnJobImage},
    {prnFileXPS, prnJobXPS},
    {prnFileOpenOffice, prnJobOpenOffice},
    {prnFileOutlookMessage, prnJobOutlook},
    {prnFileCHM, prnJobCHM},
};

// Newest first, as the search stops at the first key that opens; with 16.0 and 12.0 both present
// the year is 2016.
constexpr std::pair<const wchar_t*, int> kWordInstallations[] = {
    {L"SOFTWARE\\Microsoft\\Office\\16.0\\Word\\InstallRoot", 2016},
    {L"SOFTWARE\\Microsoft\\Office\\15.0\\Word\\InstallRoot", 2013},
    {L"SOFTWARE\\Microsoft\\Office\\14.0\\Word\\InstallRoot", 2010},
    {L"SOFTWARE\\Microsoft\\Office\\12.0\\Word\\InstallRoot", 2007},
    {L"SOFTWARE\\Microsoft\\Office\\11.0\\Word\\InstallRoot", 2003},
    {L"SOFTWARE\\Microsoft\\Office\\10.0\\Word\\InstallRoot", 2002},
    {L"SOFTWARE\\Microsoft\\Office\\9.0\\Word\\InstallRoot", 2000},
};

}  // namespace

prnPrintJobType ChooseJobType(prnFileType fileType, prnOfficePreference office, prnWebBrowserPreference browser) {
    // A type without a row gets a zeroed record, which has to read as prnJobNone for the later
    // tables to be reached. For example, prnFileText with prnOfficeXPS gives prnJobWordEx, while
    // prnFileImage falls through to prnJobImage.
    if (const OfficeRoutes routes = Lookup(kOfficeRoutes, fileType, {}); routes.print != prnJobNone) {
        if (office == prnOfficeXPS || office == prnOfficeNative) return routes.exported;
        return office == prnOfficeOpenOffice ? routes.officeSuite : routes.print;
    }
    if (fileType == prnFileHTML || fileType == prnFileXML) return Lookup(kBrowserRoutes, browser, prnJobIE);
    return Lookup(kFixedRoutes, fileType, prnJobGeneric);
}

bool IsOfficeAutomationJobType(prnPrintJobType type) {
    // Compares the print column alone, so the exporting routes such as prnJobWordEx do not count.
    return std::ranges::any_of(kOfficeRoutes, [type](const auto& row) { return row.second.print == type; });
}

int GetWordVersionYear() {
    for (const auto& [key, year] : kWordInstallations) {
        // A 32-bit Word on 64-bit Windows registers in the 32-bit view, so both views are tried,
        // and then the process's default one.
        for (const REGSAM view : {KEY_WOW64_64KEY, KEY_WOW64_32KEY, 0}) {
            if (OpenRegistryKey(HKEY_LOCAL_MACHINE, key, KEY_READ | view)) return year;
        }
    }
    return 0;
}

// Also true when no Word is found, as the year is then 0.
bool WordNeedsInteractiveSession() { return GetWordVersionYear() < 2010; }

}  // namespace zav::ornivex::printer
