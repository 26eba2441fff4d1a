// WINWORD.EXE
#include <shlwapi.h>
#include <winspool.h>

#include "office/server/dialogs.h"
#include "office/server/host.h"
#include "office/word/content.h"
#include "printer/printer_side.h"
#include "support/files.h"
#include "support/text.h"

namespace standin::office::word {
namespace {

constexpr int kFromTo = 3;
constexpr double kLongestMeasure = 1584;
const Error kCommandFailed{4198, "Command failed"};

// Page set-up

void PutPaperSize(State& state, const Value& size) {
    static const std::map<int, std::pair<float, float>> kPapers{
        {2, {612, 792}}, {4, {612, 1008}}, {6, {841.9f, 1190.55f}}, {7, {595.3f, 841.9f}}, {9, {419.55f, 595.3f}}};
    const auto paper = kPapers.find(size.Int());
    if (paper == kPapers.end()) return;
    const Object setup = kPageSetup(state);
    const bool landscape = setup.Get("Orientation").Bool();
    setup.Set(landscape ? "PageHeight" : "PageWidth", paper->second.first);
    setup.Set(landscape ? "PageWidth" : "PageHeight", paper->second.second);
}

void PutOrientation(State& state, const Value& orientation) {
    const Object setup = kPageSetup(state);
    if (orientation.Int() == setup.Get("Orientation").Int()) return;
    const Value width = setup.Get("PageWidth");
    setup.Set("PageWidth", setup.Get("PageHeight"));
    setup.Set("PageHeight", width);
}

}  // namespace

const Kind kPageSetup{"PageSetup",
                      {
                          Property("PaperSize", 7).Within(0, 41).OnPut(PutPaperSize),
                          Property("Orientation", 0).Within(0, 1).OnPut(PutOrientation),
                          Property("PageWidth", 595.3f).Within(7.2, kLongestMeasure),
                          Property("PageHeight", 841.9f).Within(7.2, kLongestMeasure),
                          Property("LeftMargin", 72.f).Within(0, kLongestMeasure),
                          Property("RightMargin", 72.f).Within(0, kLongestMeasure),
                          Property("TopMargin", 72.f).Within(-kLongestMeasure, kLongestMeasure),
                          Property("BottomMargin", 72.f).Within(-kLongestMeasure, kLongestMeasure),
                          Property("Gutter", 0.f).Within(0, kLongestMeasure),
                          Property("GutterOnTop", false),
                          Property("MirrorMargins", 0),
                          Property("TwoPagesOnOne", false),
                          Property("BookFoldPrinting", false).Since(10),
                          Property("DifferentFirstPageHeaderFooter", 0),
                          Property("OddAndEvenPagesHeaderFooter", 0),
                      }};

namespace {

// Windows and properties

const Kind kView{"View",
                 {
                     Property("Type", 3).Within(1, 7),
                     Property("RevisionsMode", 0).Within(0, 2).Since(10),
                     Property("ShowHiddenText", false),
                     Property("ShowFieldCodes", false),
                     Property("ShowAll", false),
                     Property("DisplayPageBoundaries", true).Since(10),
                 }};
const Kind kWindow{"Window", {Getter("View", kView), Getter("Selection", kSelection)}};

const Kind kDocumentProperty{"DocumentProperty", {Property("Value", L"")}};

Object BuiltInProperty(Document& document, const Value& index) {
    constexpr int kHyperlinkBase = 29, kLastProperty = 30;
    const bool isBase = index.Int() == kHyperlinkBase || index.Text() == L"Hyperlink base";
    if (!isBase && (index.Int() < 1 || index.Int() > kLastProperty)) throw Refusal{E_INVALIDARG};
    const Object property = kDocumentProperty(*std::make_shared<State>());
    if (isBase && document.script.Has("hyperlink-base")) property.Set("Value", document.script.Text("hyperlink-base"));
    return property;
}

const Kind kDocumentProperties{"DocumentProperties", {Getter("Item(any Index)", BuiltInProperty)}};

// Documents

void WarnAboutMargins() {
    for (const Script::Arguments& words : host::Directions().All("margin-warning")) {
        const std::string text = !words.empty() ? words[0]
                                                : "The margins of section 1 are set outside the printable area of the "
                                                  "page.  Do you want to continue?";
        if (!AskYesOrNo(words.size() > 1 ? words[1] : host::Traits().caption, text)) throw kCommandFailed;
    }
}

/// One bound of wdPrintFromTo, which the reference defines as a page number in a text, and for neither bound without
/// the other.
int PrintBound(const Value& page) {
    const int number = _wtoi(page.Text().c_str());
    if (number < 1) throw host::Traits().outOfRange;
    return number;
}

void PrintOut(Document& document, const Arguments& arguments) {
    WarnAboutMargins();
    PageRange range;
    if (arguments["Range"].Int() == kFromTo) range = {PrintBound(arguments["From"]), PrintBound(arguments["To"])};
    document.Print(host::Application().Get("ActivePrinter").Text(), range, arguments["Background"].Bool(true));
}

void Export(Document& document, const Arguments& arguments) {
    WarnAboutMargins();
    PageRange range;
    if (arguments["Range"].Int() == kFromTo)
        range = {PageBound(arguments["From"], false), PageBound(arguments["To"], false)};
    document.Export(arguments["OutputFileName"].Text(), FormatOf(arguments["ExportFormat"], 17, 18), range);
}

void SaveAs(Document& document, const Arguments& arguments) {
    std::wstring file = arguments["FileName"].Text();
    if (!*PathFindExtensionW(file.c_str())) file += L".docx";
    std::string bytes = ReadWholeFile(document.path).value();
    if (const Value& mode = arguments["CompatibilityMode"]; !mode.IsEmpty()) {
        document.Store("Document.CompatibilityMode", mode);
        if (!document.rendered) bytes += "\ncompatibility " + mode.Describe() + '\n';
    }
    if (file != document.path && !WriteWholeFile(file, bytes)) throw Error{5152, "This is not a valid file name."};
    document.Occupy(file);
}

int CompatibilityMode(Document& document) {
    return document.script.Number("compatibility", std::min(host::Version(), 15));
}

const Kind kDocument{
    "Document",
    {
        Getter("Application", host::Application),
        Getter("FullName", [](Document& document) { return document.path; }),
        Getter("ActiveWindow", kWindow),
        Getter("PageSetup", kPageSetup),
        Getter("BuiltInDocumentProperties", kDocumentProperties),
        Getter("CompatibilityMode", CompatibilityMode).Since(14),
        // A document with tracked changes opens showing them.
        Property("ShowRevisions", false)
            .Initially([](WordDocument& document) { return !document.deletions.empty(); })
            .OnPut([](WordDocument& document, const Value& show) { document.ShowRevisions(show.Bool()); }),
        Property("PrintRevisions", false),
        Property("Saved", true),
        Method("Repaginate"),
        Method("PrintOut(bool Background?, bool Append?, int Range?, text OutputFileName?, string From?, string To?, "
               "int Item?, int Copies?, string Pages?, int PageType?, bool PrintToFile?, bool Collate?, "
               "any ActivePrinterMacGX?, bool ManualDuplexPrint?, int PrintZoomColumn?@9, int PrintZoomRow?@9, "
               "int PrintZoomPaperWidth?@9, int PrintZoomPaperHeight?@9)",
               PrintOut),
        Method("ExportAsFixedFormat(text OutputFileName, int ExportFormat, bool OpenAfterExport?, int OptimizeFor?, "
               "int Range?, int From?, int To?, int Item?, bool IncludeDocProps?, bool KeepIRM?, int CreateBookmarks?, "
               "bool DocStructureTags?, bool BitmapMissingFonts?, bool UseISO19005_1?, any FixedFormatExtClassPtr?)",
               Export)
            .Since(12),
        Method("SaveAs2(text FileName?, int FileFormat?, bool LockComments?, text Password?, bool AddToRecentFiles?, "
               "text WritePassword?, bool ReadOnlyRecommended?, bool EmbedTrueTypeFonts?, "
               "bool SaveNativePictureFormat?, bool SaveFormsData?, bool SaveAsAOCELetter?, int Encoding?, "
               "bool InsertLineBreaks?, bool AllowSubstitutions?, int LineEnding?, bool AddBiDiMarks?, "
               "int CompatibilityMode?)",
               SaveAs)
            .Since(14),
        Method("Close(int SaveChanges?, int OriginalFormat?, bool RouteDocument?)", CloseDocument),
    },
    ContentMembers()};

Object Open(const Arguments& arguments) {
    const std::wstring file = arguments["FileName"].Text();
    if (IsLockedAgainst(file, arguments["PasswordDocument"])) {
        if (arguments["PasswordDocument"].Text().empty()) ShowDialog("bosa_sdm_msword", "Password");
        throw Error{5408, "The password is incorrect. Word cannot open the document."};
    }
    if (arguments["OpenAndRepair"].Bool() && host::Directions().Has("repair-dialog"))
        ShowDialog(host::Directions().Text("repair-dialog", "bosa_sdm_msword"), "Show Repairs");

    const auto document = std::make_shared<WordDocument>();
    document->Open(file);
    document->LayOut();
    if (document->script.Has("shows-word")) host::Application().Set("Visible", true);
    return kDocument(*document);
}

const std::string kOpenParameters =
    "(file FileName, bool ConfirmConversions?, bool ReadOnly?, bool AddToRecentFiles?, text PasswordDocument?, "
    "text PasswordTemplate?, bool Revert?, text WritePasswordDocument?, text WritePasswordTemplate?, int Format?, "
    "int Encoding?@9, bool Visible?@9, bool OpenAndRepair?@10, int DocumentDirection?@10, bool NoEncodingDialog?@10, "
    "text XMLTransform?@11)";

const Kind kDocuments{"Documents",
                      {
                          Count(),
                          ItemMethod(),
                          Method("Open" + kOpenParameters, Open),
                          Method("OpenNoRepairDialog" + kOpenParameters, Open).Since(12),
                      }};

// The application

std::wstring WithPort(const std::wstring& printer) { return printer + L" on Ne00:"; }

void MakeSystemDefault(const Value& printer) {
    RequirePrinter(printer);
    SetDefaultPrinterW(printer.Text().c_str());
}

void FilePrintSetup(const Arguments& arguments) {
    const Value& printer = arguments["Printer"];
    arguments["DoNotSetAsSysDefault"].Bool() ? RequirePrinter(printer) : MakeSystemDefault(printer);
    if (!host::Directions().Has("keep-printer")) host::Application().Set("ActivePrinter", WithPort(printer.Text()));
}

const Kind kWordBasic{
    "WordBasic",
    {
        Method("DisableAutoMacros(int Disable?)"),
        Method("FilePrintSetup(text Printer?, any Options?, any Network?, int DoNotSetAsSysDefault?)", FilePrintSetup),
    }};

Object ActiveWindow() {
    if (OpenDocuments().empty()) throw Error{4248, "This command is not available because no document is open."};
    return kWindow(*OpenDocuments().back());
}

const Kind kApplication{
    "Application",
    {
        host::VersionText(),
        host::Caption(),
        Getter("Application", kApplication),
        Getter("WordBasic", kWordBasic),
        Getter("Documents", [] { return ListDocuments(kDocuments, kDocument); }),
        Getter("ActiveWindow", ActiveWindow),
        Property("Visible", false),
        Property("DisplayAlerts", -1).Within(-2, 0),
        Property("FeatureInstall", 1).Within(0, 2).Since(9),
        Property("AutomationSecurity", 1).Within(1, 3).Since(10),
        Property("ActivePrinter", L"").Initially([] { return WithPort(DefaultPrinter()); }).OnPut(MakeSystemDefault),
        Method("InchesToPoints(float Inches)", [](const Value& inches) { return *inches.If<float>() * 72; }),
        Method("Quit(int SaveChanges?, int OriginalFormat?, bool RouteDocument?)", host::Quit),
    }};

const ApplicationTraits kWord{
    .progId = L"Word.Application",
    .caption = "Microsoft Word",
    .windowClass = L"OpusApp",
    .kind = kApplication,
    .general = kCommandFailed,
    .cannotOpen = {5121, "Word experienced an error trying to open the file."},
    .noSuchItem = {5941, "The requested member of the collection does not exist."},
    .outOfRange = {4608, "Value out of range"},
};

}  // namespace
}  // namespace standin::office::word

int main() { return standin::office::host::Serve(standin::office::word::kWord); }
