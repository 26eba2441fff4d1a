#include "office/publisher/publisher_auto.h"

#include "core/table.h"

namespace zav::ornivex::printer {
namespace {

constexpr int pbDoNotSaveChanges = 3;
constexpr int pbFixedFormatTypeXPS = 1;
constexpr int pbFixedFormatTypePDF = 2;
constexpr int pbIntentStandard = 2;
constexpr int pbPrintStyleDefault = 0;
constexpr int pbPrintLowResolution = 2;

// To PbPrintGraphics.
constexpr std::pair<prnPbPrintGraphics, int> kGraphicsMap[] = {{prnPbGraphicsHighResolution, 1},
                                                               {prnPbGraphicsNone, 3}};

// Pictures of a higher resolution are brought down to these.
constexpr int kColorDpi = 200;
constexpr int kOneBitDpi = 300;

}  // namespace

HWND PublisherAuto::GetMainWindow() const { return AsWindow(m_application.Get(L"ActiveWindow").Get(L"Hwnd")); }

void PublisherAuto::ApplyApplicationSettings() { m_application.Get(L"ActiveWindow").Put(L"Visible", false); }

void PublisherAuto::Quit(const HostProcess& process) {
    if (CloseDocument([this] { m_document.Do(L"Close"); }, L"Documents")) EndApplication(process);
}

bool PublisherAuto::OpenPublication(const std::wstring& file) {
    m_document = m_application.Call(L"Open", file, /*ReadOnly*/ true, /*AddToRecentFiles*/ false, pbDoNotSaveChanges);
    return static_cast<bool>(m_document);
}

void PublisherAuto::SelectPrinter(const wchar_t* printer) const { m_document.Put(L"ActivePrinter", printer); }

void PublisherAuto::ApplyDocumentSettings(const PublisherOption& options) const {
    m_document.Get(L"AdvancedPrintOptions")
        .Put(L"GraphicsResolution", Lookup(kGraphicsMap, options.PrintGraphics, pbPrintLowResolution));
}

void PublisherAuto::PrintOut(OfficePageRange range) const {
    const Variant missing = Variant::Missing();
    m_document.Do(L"PrintOut", PageOrMissing(range.from), PageOrMissing(range.to), /*PrintToFile*/ missing,
                  /*Copies*/ missing, /*Collate*/ missing);
}

void PublisherAuto::ExportAsFixedFormat(const std::wstring& output, OfficePageRange range,
                                        const PublisherOptionEx& options) const {
    m_document.Do(L"ExportAsFixedFormat", options.NativeOfficePDF ? pbFixedFormatTypePDF : pbFixedFormatTypeXPS, output,
                  pbIntentStandard, options.IncludeDocProps != 0, kColorDpi, kColorDpi, kOneBitDpi, kOneBitDpi,
                  range.from, range.to, /*Copies*/ 1, /*Collate*/ false, pbPrintStyleDefault,
                  options.NativeOfficeDocStructureTags != 0, options.BitmapNonEmbeddableFonts != 0,
                  options.NativeOfficeStandardPDFA != 0, /*ExternalExporter*/ Variant::Missing());
}

}  // namespace zav::ornivex::printer
