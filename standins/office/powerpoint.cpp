// POWERPNT.EXE
#include "office/server/dialogs.h"
#include "office/server/document.h"
#include "office/server/host.h"

namespace standin::office {
namespace {

constexpr unsigned kInvalidRequest = 0x80048240;

/// An MsoTriState.
Member Switch(std::string_view name, int initial = 0) { return Property(name, initial).Within(-1, 0); }

const Kind kPrintOptions{"PrintOptions",
                         {
                             ActivePrinter(),
                             Property("PrintColorType", 1).Within(1, 3),
                             Property("HandoutOrder", 2).Within(1, 2),
                             Property("OutputType", 1).Within(1, 10),
                             Switch("FitToPage"),
                             Switch("FrameSlides"),
                             Switch("HighQuality").Since(10),
                             Switch("PrintInBackground", -1),
                         }};

void PrintOut(Document& presentation, const Arguments& arguments) {
    const Object options = kPrintOptions(presentation);
    presentation.Print(options.Get("ActivePrinter").Text(),
                       {PageBound(arguments["From"], true), PageBound(arguments["To"], true)},
                       options.Get("PrintInBackground").Bool());
}

void Export(Document& presentation, const Arguments& arguments) {
    // Although it is optional, PowerPoint cannot make up this argument for a late-bound caller.
    if (arguments["PrintRange"].IsEmpty()) throw Refusal{DISP_E_TYPEMISMATCH};
    presentation.Export(arguments["Path"].Text(), FormatOf(arguments["FixedFormatType"], 2, 1), {});
}

const Kind kPresentation{
    "Presentation",
    {
        Getter("PrintOptions", kPrintOptions),
        Method("PrintOut(int From?, int To?, text PrintToFile?, int Copies?, int Collate?)", PrintOut),
        Method("ExportAsFixedFormat(text Path, int FixedFormatType, int Intent?, int FrameSlides?, int HandoutOrder?, "
               "int OutputType?, int PrintHiddenSlides?, object PrintRange?, int RangeType?, text SlideShowName?, "
               "bool IncludeDocProperties?, bool KeepIRMSettings?, bool DocStructureTags?, bool BitmapMissingFonts?, "
               "bool UseISO19005_1?, any ExternalExporter?)",
               Export)
            .Since(12),
        Method("Close", CloseDocument),
    }};

Object Open(const Value& file) {
    if (IsLockedAgainst(file.Text(), {})) {
        ShowDialog("#32770", host::Directions().Text("password-title", "Password"));
        throw host::Traits().cannotOpen;
    }
    const auto presentation = std::make_shared<Document>();
    presentation->Open(file.Text());
    return kPresentation(*presentation);
}

const Kind kPresentations{
    "Presentations",
    {Count(), ItemMethod(), Method("Open(file FileName, int ReadOnly?, int Untitled?, int WithWindow?)", Open)}};

void PutVisible(const Value& visible) {
    if (!visible.Bool())
        throw Error{kInvalidRequest, "Invalid request.  Hiding the application window is not allowed."};
}

const Kind kApplication{"Application",
                        {
                            host::VersionText(),
                            host::Caption(),
                            Getter("Presentations", [] { return ListDocuments(kPresentations, kPresentation); }),
                            Switch("Visible").OnPut(PutVisible),
                            Property("FeatureInstall", 0).Within(0, 2).Since(9),
                            Property("AutomationSecurity", 1).Within(1, 3).Since(10),
                            Method("Quit", host::Quit),
                        }};

const ApplicationTraits kPowerPoint{
    .progId = L"PowerPoint.Application",
    .caption = "Microsoft PowerPoint",
    .windowClass = L"PPTFrameClass",
    .kind = kApplication,
    .general = {kInvalidRequest, "Invalid request."},
    .cannotOpen = {static_cast<unsigned>(E_FAIL), "PowerPoint could not open the file."},
    .outOfRange = {kInvalidRequest, "Integer out of range."},
    .endsWithLastReference = true,
};

}  // namespace
}  // namespace standin::office

int main() { return standin::office::host::Serve(standin::office::kPowerPoint); }
