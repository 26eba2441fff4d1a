#include "office/excel/excel_auto.h"

#include "core/errors.h"
#include "core/message_pump.h"
#include "office/excel/excel_page_setup.h"
#include "office/excel/excel_sheets.h"

namespace zav::ornivex::printer {
namespace {

constexpr int kExcel2000 = 9;
constexpr int kExcel2002 = 10;
constexpr int kExcel2003 = 11;
constexpr int kExcel2010 = 14;
constexpr int kExcel2013 = 15;

constexpr int xlAutoOpen = 1;
constexpr int xlTypePDF = 0;
constexpr int xlTypeXPS = 1;
constexpr int xlQualityStandard = 0;
constexpr int xlQualityMinimum = 1;
constexpr int kDoNotUpdateLinks = 0;

constexpr DWORD kBusyRetryMs = 10;
constexpr LCID kUsEnglish = MAKELCID(MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), SORT_DEFAULT);

std::int16_t AsSwitch(int option) { return option ? VARIANT_TRUE : VARIANT_FALSE; }

}  // namespace

bool ExcelAuto::CreateApplication() {
    if (!Connect()) return false;
    // Excel reads a call in the language of its locale, and fails one in a language that it has not installed, which
    // the user's or the system's may well be; it takes the neutral locale for the system's. Every Excel knows US
    // English, and this library gives it nothing that depends on a language.
    m_application = m_application.InLocale(kUsEnglish);
    ReadVersion();
    if (GetVersion() >= kExcel2002) SetAutomationSecurity(m_enableMacros);
    m_application.Put(L"EnableEvents", m_enableMacros);
    if (GetVersion() >= kExcel2002) m_mainWindow = AsWindow(m_application.Get(L"Hwnd"));
    return true;
}

OfficeAuto::OwnerTest ExcelAuto::GetOwnerTest(Purpose purpose) const {
    const int firstByWindow = purpose == Purpose::kPrint ? kExcel2010 : kExcel2013;
    return GetVersion() < firstByWindow ? OwnerTest::kCaption : OwnerTest::kWindowOfAnyUser;
}

void ExcelAuto::ApplyApplicationSettings() {
    for (const wchar_t* property : {L"Visible", L"DisplayAlerts", L"AskToUpdateLinks", L"AlertBeforeOverwriting"})
        m_application.Put(property, false);
    if (GetVersion() >= kExcel2000) m_application.Put(L"FeatureInstall", msoFeatureInstallNone);
}

void ExcelAuto::Quit(const HostProcess& process) {
    if (CloseDocument([this] { CloseWorkbook(); }, L"Workbooks")) EndApplication(process);
}

void ExcelAuto::CloseWorkbook() const { m_document.Do(L"Close", false, Variant::Missing(), Variant::Missing()); }

bool ExcelAuto::OpenWorkbook(const std::wstring& file, bool readOnly, std::wstring_view password) {
    if (GetVersion() < kExcel2000) return false;
    const Variant key = std::wstring{password.empty() ? kDummyPassword : password};
    const Variant missing = Variant::Missing();
    const auto open = [&](const auto&... newerArguments) {
        return m_application.Get(L"Workbooks")
            .Call(L"Open", file, kDoNotUpdateLinks, readOnly, /*Format*/ missing,
                  /*Password*/ key, /*WriteResPassword*/ key, /*IgnoreReadOnlyRecommended*/ true, /*Origin*/ missing,
                  /*Delimiter*/ missing, /*Editable*/ false, /*Notify*/ false, /*Converter*/ missing,
                  /*AddToMru*/ false, newerArguments...);
    };
    m_document = GetVersion() >= kExcel2003 ? open(/*Local*/ missing, /*CorruptLoad*/ missing) : open();
    return static_cast<bool>(m_document);
}

void ExcelAuto::WaitUntilReady(const CPrintMonitor& monitor) const {
    if (GetVersion() < kExcel2002) return;
    for (;;) {
        try {
            m_application.Get(L"Ready");
            return;
        } catch (const ComError& error) {
            if (error.Code() != RPC_E_CALL_REJECTED || !monitor.IsWatching()) throw;
        }
        SleepWithMessagePump(nullptr, kBusyRetryMs);
    }
}

void ExcelAuto::RunAutoOpenMacros() const { m_document.Do(L"RunAutoMacros", xlAutoOpen); }

bool ExcelAuto::ApplyPageSetup(const ExcelOption* options) const {
    Attempt([this] { RemoveRoutingSlip(); });
    if (!options) return true;
    if (GetVersion() >= kExcel2010)
        Attempt([&] { m_application.Put(L"HighQualityModeForGraphics", options->HighQualityModeForGraphics != 0); });
    return Attempt([&] { SetUpSheets(*options); });
}

void ExcelAuto::RemoveRoutingSlip() const {
    if (m_document.Get(L"HasRoutingSlip").AsBool()) m_document.Put(L"HasRoutingSlip", false);
}

void ExcelAuto::SetUpSheets(const ExcelOption& options) const {
    const ExcelPageSetupByDispId pageSetup{options, m_application};
    if (pageSetup.IsEmpty()) return;

    if (!options.PrintAllSheets) {
        if (const AutomationObject worksheet = ActiveWorksheet()) pageSetup.ApplyTo(worksheet, true);
        if (const AutomationObject chart = ActiveChart()) pageSetup.ApplyTo(chart, false);
        return;
    }
    for (const auto& [collection, isWorksheet] : {std::pair{L"Worksheets", true}, {L"Charts", false}}) {
        const AutomationObject sheets = m_document.Get(collection);
        for (long index = 1, count = sheets.Count(); index <= count; ++index)
            pageSetup.ApplyTo(sheets.Item(index), isWorksheet);
    }
}

AutomationObject ExcelAuto::ActiveWorksheet() const {
    const AutomationObject sheet = m_document.Get(L"ActiveSheet").OfVaryingKind();
    return IsWorksheet(sheet) ? sheet : AutomationObject{};
}

bool ExcelAuto::IsActiveSheetPrintable() const {
    const AutomationObject worksheet = ActiveWorksheet();
    return worksheet ? IsWorksheetPrintable(worksheet) : static_cast<bool>(ActiveChart());
}

bool ExcelAuto::IsWorkbookPrintable() const {
    if (m_document.Get(L"Charts").Count() > 0) return true;
    const AutomationObject sheets = m_document.Get(L"Sheets");
    for (long index = 1, count = sheets.Count(); index <= count; ++index) {
        const AutomationObject sheet = sheets.Item(index).OfVaryingKind();
        if (IsWorksheet(sheet) && IsWorksheetPrintable(sheet)) return true;
    }
    return false;
}

void ExcelAuto::PrintActiveSheet(OfficePageRange range, const wchar_t* printer) const {
    const Variant missing = Variant::Missing();
    const auto print = [&](const AutomationObject& sheet, const Variant& from, const Variant& to) {
        sheet.Do(L"PrintOut", from, to, /*Copies*/ missing, /*Preview*/ missing, printer, /*PrintToFile*/ missing,
                 /*Collate*/ missing, /*PrToFileName*/ missing);
    };
    if (const AutomationObject worksheet = ActiveWorksheet()) {
        print(worksheet, PageOrMissing(range.from), PageOrMissing(range.to));
    } else {
        print(ActiveChart(), missing, missing);
    }
}

void ExcelAuto::PrintWorkbook(OfficePageRange range, const wchar_t* printer, const std::wstring& printFile) const {
    const Variant missing = Variant::Missing();
    m_document.Do(L"PrintOut", PageOrMissing(range.from), PageOrMissing(range.to), /*Copies*/ missing,
                  /*Preview*/ missing, printer, /*PrintToFile*/ true, /*Collate*/ missing, printFile);
}

bool ExcelAuto::ExportAsFixedFormat(const std::wstring& output, OfficePageRange range,
                                    const ExcelOptionEx& options) const {
    AutomationObject source = options.PrintAllSheets ? m_document : ActiveWorksheet();
    if (!source) source = ActiveChart();
    if (!source) return false;

    source.Do(L"ExportAsFixedFormat", options.NativeOfficePDF ? xlTypePDF : xlTypeXPS, output,
              Variant::Int(options.OptimizeForScreen ? xlQualityMinimum : xlQualityStandard),
              AsSwitch(options.IncludeDocProps), AsSwitch(options.IgnorePrintAreas), PageOrMissing(range.from),
              PageOrMissing(range.to), /*OpenAfterPublish*/ false, /*FixedFormatExtClassPtr*/ Variant::Missing());
    return true;
}

}  // namespace zav::ornivex::printer
