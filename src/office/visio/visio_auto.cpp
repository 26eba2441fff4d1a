#include "office/visio/visio_auto.h"

#include "core/errors.h"
#include "system/processes.h"

namespace zav::ornivex::printer {
namespace {

constexpr OfficeProduct kVisio{L"Visio.Invisibleapp", L"Microsoft Visio"};
constexpr int kVisio2002 = 10;

constexpr int visOpenCopy = 0x01;
constexpr int visOpenDontList = 0x08;
constexpr int visOpenMinimized = 0x10;
constexpr int visOpenMacrosDisabled = 0x80;
constexpr int visFixedFormatPDF = 1;
constexpr int visFixedFormatXPS = 2;
constexpr int visDocExIntentScreen = 0;
constexpr int visDocExIntentPrint = 1;
constexpr int visPrintAll = 0;
constexpr int visPrintFromTo = 1;

// By prnVisPaperSize. Visio numbers papers as Windows does.
constexpr std::int16_t MapVisPaperSize[] = {DMPAPER_LETTER, DMPAPER_LEGAL,  DMPAPER_A3,     DMPAPER_A4,
                                            DMPAPER_A5,     DMPAPER_B4,     DMPAPER_B5,     DMPAPER_FOLIO,
                                            DMPAPER_NOTE,   DMPAPER_CSHEET, DMPAPER_DSHEET, DMPAPER_ESHEET};
static_assert(std::size(MapVisPaperSize) == prnVisPaperESheet + 1);

}  // namespace

VisioAuto::VisioAuto() : OfficeAuto{kVisio} {}

HWND VisioAuto::GetMainWindow() const { return AsWindow(m_application.Get(L"WindowHandle32")); }

void VisioAuto::ApplyApplicationSettings() { m_application.Put(L"AlertResponse", std::int16_t{IDOK}); }

void VisioAuto::Quit(const HostProcess& process) {
    m_defaultPrinter.reset();
    const auto discard = [this] {
        m_document.Put(L"Saved", true);
        m_document.Do(L"Close");
    };
    if (!CloseDocument(discard, L"Documents")) return;

    const bool quitting = Attempt([this] { m_application.Do(L"Quit"); });
    m_application.Release();
    if (!quitting && process.id != 0) TerminateProcessById(process.id);
}

bool VisioAuto::OpenDrawing(const std::wstring& file, bool enableMacros, bool asCopy) {
    const int flags =
        visOpenDontList | visOpenMinimized | (enableMacros ? 0 : visOpenMacrosDisabled) | (asCopy ? visOpenCopy : 0);
    m_document = m_application.Get(L"Documents").Call(L"OpenEx", file, static_cast<std::int16_t>(flags));
    return static_cast<bool>(m_document);
}

void VisioAuto::SelectPrinter(const wchar_t* printer) {
    if (GetVersion() < kVisio2002) {
        m_defaultPrinter.emplace(printer);
    } else {
        m_application.Put(L"ActivePrinter", printer);
    }
}

void VisioAuto::ApplyPageSetup(prnVisPaperSize paper, prnPaperOrientation orientation, long scalePercent) const {
    if (paper >= prnVisPaperLetter && paper <= prnVisPaperESheet) m_document.Put(L"PaperSize", MapVisPaperSize[paper]);
    if (orientation == prnOrientationPortrait || orientation == prnOrientationLandscape)
        m_document.Put(L"PrintLandscape", orientation == prnOrientationLandscape);
    if (scalePercent >= 0) m_document.Put(L"PrintScale", scalePercent / 100.0);
}

void VisioAuto::ExportAsFixedFormat(const std::wstring& output, OfficePageRange range,
                                    const VisioOptionEx& options) const {
    const bool pdf = options.NativeOfficePDF != 0;
    const bool whole = range.IsWholeDocument();
    // Visio takes -1 for the last page.
    const OfficePageRange pages = whole ? range : range.ClosedBy(1, -1);
    m_document.Do(L"ExportAsFixedFormat", pdf ? visFixedFormatPDF : visFixedFormatXPS, output,
                  options.OptimizeForScreen ? visDocExIntentScreen : visDocExIntentPrint,
                  whole ? visPrintAll : visPrintFromTo, pages.from, pages.to,
                  /*ColorAsBlack*/ false, /*IncludeBackground*/ true, options.IncludeDocProps != 0,
                  pdf && options.NativeOfficeDocStructureTags, pdf && options.NativeOfficeStandardPDFA,
                  /*FixedFormatExtClass*/ Variant::Missing());
}

}  // namespace zav::ornivex::printer
