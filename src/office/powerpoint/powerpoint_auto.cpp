#include "office/powerpoint/powerpoint_auto.h"

#include "core/errors.h"
#include "core/message_pump.h"
#include "core/table.h"
#include "system/processes.h"

namespace zav::ornivex::printer {
namespace {

constexpr int kPowerPoint2010 = 14;
constexpr DWORD kExitMs = 5000;

constexpr int msoTrue = -1;
constexpr int msoFalse = 0;
constexpr int ppFixedFormatTypeXPS = 1;
constexpr int ppFixedFormatTypePDF = 2;
constexpr int ppFixedFormatIntentScreen = 1;
constexpr int ppFixedFormatIntentPrint = 2;
constexpr int ppPrintAll = 1;
constexpr int ppPrintColor = 1;
constexpr int ppPrintHandoutVerticalFirst = 1;
constexpr int ppPrintHandoutHorizontalFirst = 2;
constexpr int ppPrintOutputSlides = 1;

// To PpPrintColorType.
constexpr std::pair<prnPpColorType, int> kColorMap[] = {{prnPpBlackAndWhite, 2}, {prnPpPureBlackAndWhite, 3}};

// To PpPrintOutputType.
constexpr std::pair<prnPpOutputType, int> PowerPointOutputMap[] = {
    {prnPpOutputBuildSlides, 7},       {prnPpOutputTwoSlideHandouts, 2}, {prnPpOutputThreeSlideHandouts, 3},
    {prnPpOutputFourSlideHandouts, 8}, {prnPpOutputSixSlideHandouts, 4}, {prnPpOutputNineSlideHandouts, 9},
    {prnPpOutputNotesPages, 5},        {prnPpOutputOutline, 6},
};

int TriState(int option) { return option ? msoTrue : msoFalse; }

int HandoutOrderOf(const PowerPointOption& options) {
    return options.HandoutOrder == prnPpHandoutHorizontalFirst ? ppPrintHandoutHorizontalFirst
                                                               : ppPrintHandoutVerticalFirst;
}

int OutputTypeOf(const PowerPointOption& options) {
    return Lookup(PowerPointOutputMap, options.OutputType, ppPrintOutputSlides);
}

}  // namespace

void PowerPointAuto::ApplyApplicationSettings() { m_application.Put(L"FeatureInstall", msoFeatureInstallNone); }

void PowerPointAuto::Quit(const HostProcess& process) {
    const bool idle = CloseDocument([this] { m_document.Do(L"Close"); }, L"Presentations") && !IsShownToUser();
    const UniqueHandle exiting = idle && process.owned ? OpenProcessForWatch(process.id) : UniqueHandle{};
    m_application.Release();
    // Or the next conversion could be connected to an instance that is on its way out.
    if (exiting) WaitForAnyWithMessagePump({exiting.Get()}, kExitMs);
}

bool PowerPointAuto::IsShownToUser() const {
    return ValueOr(false, [this] { return m_application.Get(L"Visible").AsBool(); });
}

bool PowerPointAuto::OpenPresentation(const std::wstring& file) {
    m_document = m_application.Get(L"Presentations")
                     .Call(L"Open", file, /*ReadOnly*/ msoTrue, /*Untitled*/ msoFalse, /*WithWindow*/ msoFalse);
    return static_cast<bool>(m_document);
}

void PowerPointAuto::SetPrintOptions(const PowerPointOption& options) const {
    const AutomationObject print = m_document.Get(L"PrintOptions");
    print.Put(L"PrintColorType", Lookup(kColorMap, options.PrintColorType, ppPrintColor));
    print.Put(L"FitToPage", TriState(options.FitToPage));
    print.Put(L"FrameSlides", TriState(options.FrameSlides));
    print.Put(L"HandoutOrder", HandoutOrderOf(options));
    print.Put(L"OutputType", OutputTypeOf(options));
    if (GetVersion() >= kPowerPoint2010)
        Attempt([&] { print.Put(L"HighQuality", TriState(options.HighQualityModeForGraphics)); });
    print.Put(L"PrintInBackground", msoTrue);
}

void PowerPointAuto::SelectPrinter(const wchar_t* printer) const {
    m_document.Get(L"PrintOptions").Put(L"ActivePrinter", printer);
}

void PowerPointAuto::PrintRange(OfficePageRange range) const {
    m_document.Do(L"PrintOut", range.from, range.to, /*PrintToFile*/ L"", /*Copies*/ 1, /*Collate*/ msoFalse);
}

void PowerPointAuto::ExportAsFixedFormat(const std::wstring& output, const PowerPointOptionEx& options) const {
    m_document.Do(L"ExportAsFixedFormat", output, options.NativeOfficePDF ? ppFixedFormatTypePDF : ppFixedFormatTypeXPS,
                  options.OptimizeForScreen ? ppFixedFormatIntentScreen : ppFixedFormatIntentPrint,
                  TriState(options.FrameSlides), HandoutOrderOf(options), OutputTypeOf(options),
                  /*PrintHiddenSlides*/ msoFalse, /*PrintRange*/ Variant::NullObject(), ppPrintAll,
                  /*SlideShowName*/ L"", options.IncludeDocProps != 0, /*KeepIRMSettings*/ true,
                  options.NativeOfficeDocStructureTags != 0, options.BitmapNonEmbeddableFonts != 0,
                  options.NativeOfficeStandardPDFA != 0, /*ExternalExporter*/ Variant::Missing());
}

}  // namespace zav::ornivex::printer
