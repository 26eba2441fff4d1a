#include <zavprnlib/printer_util.h>

#include <algorithm>
#include <climits>
#include <span>
#include <string>
#include <vector>

#include "core/errors.h"
#include "core/table.h"
#include "core/text.h"
#include "printer/dev_mode.h"
#include "printer/driver_papers.h"
#include "printer/spooler.h"

namespace zav::ornivex::printer {
namespace {

constexpr double kMillimetersPerInch = 25.4;
constexpr DWORD kMostJobsCounted = 16;

// From the most rights to the fewest.
constexpr std::pair<ACCESS_MASK, prnPrinterAccessRights> kAccessLevels[] = {
    {PRINTER_ACCESS_ADMINISTER | PRINTER_ACCESS_USE, prnRightsAdministerAndUse},
    {PRINTER_ACCESS_ADMINISTER, prnRightsAdminister},
    {PRINTER_ACCESS_USE, prnRightsUse},
};

constexpr std::pair<DWORD, prnPrinterAccessResult> kAccessResults[] = {
    {ERROR_INVALID_PRINTER_NAME, prnAccessPrinterNotFound},
    {ERROR_ACCESS_DENIED, prnAccessDenied},
};

constexpr std::pair<prnPrinterAccessResult, prnResult> kOpenFailures[] = {
    {prnAccessDenied, prnPrinterAccessDenied},
    {prnAccessPrinterNotFound, prnPrinterNotFound},
};

struct OpenedPrinter {
    prnPrinterAccessResult result;
    prnPrinterAccessRights rights = prnRightsNone;
    HANDLE handle = nullptr;
};

OpenedPrinter OpenWithMostRights(const wchar_t* name) {
    if (TextOrEmpty(name).empty()) return {prnAccessNoPrinterName};
    for (const auto& [access, rights] : kAccessLevels) {
        PRINTER_DEFAULTSW defaults{.DesiredAccess = access};
        HANDLE handle = nullptr;
        if (OpenPrinterW(SpoolerText(name), &handle, &defaults)) return {prnAccessSuccess, rights, handle};
    }
    return {Lookup(kAccessResults, GetLastError(), prnAccessUnknownError)};
}

void RequirePrinterName(const wchar_t* name) { Require(!TextOrEmpty(name).empty(), prnInternalError); }

UniquePrinter OpenForForm(const wchar_t* printerName, const wchar_t* formName) {
    RequirePrinterName(printerName);
    RequireArgument(!TextOrEmpty(formName).empty());
    return UniquePrinter{CPrinterUtil::OpenPrinterDriver(printerName)};
}

SpoolerReply<FORM_INFO_1W> ReadForm(const UniquePrinter& printer, const wchar_t* name) {
    return SpoolerReply<FORM_INFO_1W>{[&](BYTE* buffer, DWORD size, DWORD* needed) {
        return Spooler().getForm(printer.Get(), SpoolerText(name), 1, buffer, size, needed);
    }};
}

// Forms are measured in whole thousandths of a millimetre.
LONG ToFormUnits(double inches) {
    // Without this, 8.5 inches would be cut from 215,899.99999999997 to 215,899.
    constexpr double kRoundingError = 1e-6;
    const double units = CPrinterUtil::InchesToMillimeters(inches) * 1000 + kRoundingError;
    return static_cast<LONG>(InRange(units, LONG_MIN, LONG_MAX));
}

void PostDevModeChange(const wchar_t* printerName) {
    DWORD recipients = BSM_APPLICATIONS;
    BroadcastSystemMessageW(BSF_IGNORECURRENTTASK | BSF_POSTMESSAGE, &recipients, WM_DEVMODECHANGE, 0,
                            reinterpret_cast<LPARAM>(printerName));
}

}  // namespace

_t_fRECT::_t_fRECT() = default;
_t_fRECT::_t_fRECT(const _t_fRECT&) = default;
_t_fRECT& _t_fRECT::operator=(const _t_fRECT&) = default;

_t_fSIZE::_t_fSIZE() = default;
_t_fSIZE::_t_fSIZE(const _t_fSIZE&) = default;
_t_fSIZE& _t_fSIZE::operator=(const _t_fSIZE&) = default;

CPrinterUtil::CPrinterUtil() = default;
CPrinterUtil& CPrinterUtil::operator=(const CPrinterUtil&) = default;
CPrinterUtil::~CPrinterUtil() = default;

void CPrinterUtil::GetMyDefaultPrinter(wchar_t* buffer, DWORD* size) {
    Require(GetDefaultPrinterW(buffer, size), prnPrinterNotFound);
}

void CPrinterUtil::SetMyDefaultPrinter(const wchar_t* name) { Require(SetDefaultPrinterW(name), prnUnknownError); }

prnPrinterAccessResult CPrinterUtil::GetPrinterAccessRights(const wchar_t* name, prnPrinterAccessRights* rights) {
    const OpenedPrinter opened = OpenWithMostRights(name);
    const UniquePrinter printer{opened.handle};
    if (rights && opened.result != prnAccessNoPrinterName) *rights = opened.rights;
    return opened.result;
}

HANDLE CPrinterUtil::OpenPrinterDriver(const wchar_t* name) {
    const OpenedPrinter opened = OpenWithMostRights(name);
    Require(opened.result == prnAccessSuccess, Lookup(kOpenFailures, opened.result, prnUnknownError));
    return opened.handle;
}

void CPrinterUtil::AddPaperForm(const wchar_t* printerName, const wchar_t* formName, double widthInches,
                                double heightInches) {
    const UniquePrinter printer = OpenForForm(printerName, formName);
    if (ReadForm(printer, formName)) return;
    const SIZEL size{ToFormUnits(widthInches), ToFormUnits(heightInches)};
    FORM_INFO_1W form{FORM_USER, SpoolerText(formName), size, {0, 0, size.cx, size.cy}};
    Require(Spooler().addForm(printer.Get(), 1, reinterpret_cast<BYTE*>(&form)), prnUnknownError);
}

void CPrinterUtil::DeletePaperForm(const wchar_t* printerName, const wchar_t* formName) {
    const UniquePrinter printer = OpenForForm(printerName, formName);
    const auto form = ReadForm(printer, formName);
    if (!form) return;
    RequireArgument(form->Flags == FORM_USER);
    Require(Spooler().deleteForm(printer.Get(), SpoolerText(formName)), prnUnknownError);
}

long CPrinterUtil::GetPaperSize(const wchar_t* printerName, const wchar_t* formName) {
    constexpr LONG kFormUnitsPerPaperUnit = 100;
    const auto form = ReadForm(OpenForForm(printerName, formName), formName);
    const SIZEL formSize = NotNull(form.Get())->Size;
    const std::wstring_view name = std::wstring_view{formName}.substr(0, kPaperNameLength);
    for (const DriverPaper& paper : ReadDriverPapers(printerName)) {
        if (paper.name == name && paper.size.x == formSize.cx / kFormUnitsPerPaperUnit &&
            paper.size.y == formSize.cy / kFormUnitsPerPaperUnit)
            return paper.number;
    }
    throw CPrintException{prnInvalidParameter};
}

void CPrinterUtil::GetPaperName(const wchar_t* printerName, long paper, wchar_t* buffer, DWORD* size) {
    RequirePrinterName(printerName);
    RequireArgument(paper != 0);
    Require(size != nullptr, prnInternalError);
    const std::vector<DriverPaper> papers = ReadDriverPapers(printerName);
    const auto found = std::ranges::find(papers, paper, &DriverPaper::number);
    RequireArgument(found != papers.end());
    if (buffer && *size > 0) buffer[found->name.copy(buffer, *size - 1)] = L'\0';
    *size = static_cast<DWORD>(found->name.size());
}

void CPrinterUtil::SetPaperSize(const wchar_t* printerName, long paper) {
    RequirePrinterName(printerName);
    const PrinterConfiguration configuration{printerName};
    configuration->pDevMode->dmFields |= DM_PAPERSIZE;
    configuration->pDevMode->dmPaperSize = static_cast<short>(InRange(paper, 0, SHRT_MAX));
    configuration->Priority = NO_PRIORITY;
    RequireArgument(configuration.Write() == ERROR_SUCCESS);
    PostDevModeChange(printerName);
}

void CPrinterUtil::SetPrinterProperties(HWND parent, const wchar_t* printerName) {
    RequirePrinterName(printerName);
    DriverDevMode devMode{UniquePrinter{OpenPrinterDriver(printerName)}, printerName, parent};
    Require(devMode.Size() >= 0 && devMode.Prompt() >= 0, prnUnknownError);

    if (MSG message; PeekMessageW(&message, parent, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) PostQuitMessage(static_cast<int>(message.wParam));
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    PostDevModeChange(printerName);
}

long CPrinterUtil::GetPrintJobCount(const wchar_t* printerName, const wchar_t* documentText) {
    if (TextOrEmpty(printerName).empty()) throw prnInvalidParameter;
    const UniquePrinter printer{OpenPrinterDriver(printerName)};
    DWORD count = 0;
    const SpoolerReply<JOB_INFO_1W> jobs{[&](BYTE* buffer, DWORD size, DWORD* needed) {
        return Spooler().enumJobs(printer.Get(), 0, kMostJobsCounted, 1, buffer, size, needed, &count);
    }};
    if (!jobs) return 0;
    return static_cast<long>(std::ranges::count_if(std::span{jobs.Get(), count}, [&](const JOB_INFO_1W& job) {
        return Contains(TextOrEmpty(job.pDocument), TextOrEmpty(documentText));
    }));
}

double CPrinterUtil::InchesToMillimeters(double inches) { return inches * kMillimetersPerInch; }

double CPrinterUtil::MillimetersToInches(double millimeters) { return millimeters / kMillimetersPerInch; }

}  // namespace zav::ornivex::printer
