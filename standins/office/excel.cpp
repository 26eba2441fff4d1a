// EXCEL.EXE
#include "office/server/dialogs.h"
#include "office/server/document.h"
#include "office/server/host.h"
#include "support/text.h"

namespace standin::office {
namespace {

// What LineStyle and ColorIndex answer for a cell without that border or fill.
constexpr int kNone = -4142;
constexpr unsigned kApplicationError = 1004;

struct Workbook;

// One sheet of either sort; `isChart` decides which kind a client sees. The features are words
// from the script, such as "value", "fill" or "border-7", and the cells, shapes and search results
// are all made up from them.
struct Sheet : State {
    bool Has(std::string_view feature) const { return std::ranges::count(features, feature) > 0; }

    // Weak, because the workbook owns its sheets and a strong pointer back would keep both alive
    // for good. Select locks it before use.
    std::weak_ptr<Workbook> workbook;
    std::string name;
    bool isChart = false;
    Script::Arguments features;
    // A range whose first page is after its last, like this initial one, means that the sheet has
    // nothing to print.
    PageRange pages{1, 0};  ///< Within the workbook.
};

// After ReadSheets there is at least one sheet and `active` is a valid index, which ActiveSheet
// and Select rely on without checking.
struct Workbook : Document {
    std::vector<std::shared_ptr<Sheet>> sheets;
    std::size_t active = 0;
};

// Cells and shapes

struct Cell : State {
    std::shared_ptr<Sheet> sheet;
    int row = 1;
    int column = 1;
    // Set just for Border objects, to the index that was asked for; 0 for a Range.
    int border = 0;

    // The features describe A1 alone, so every other cell looks empty and unformatted.
    bool Has(std::string_view feature) const { return row == 1 && column == 1 && sheet->Has(feature); }
};

// Makes a new cell on each call and wraps it in the given kind, Range or Border. The cell shares
// ownership of its sheet, so a client may hold it after letting go of the sheet.
Object CellAt(const Kind& kind, Sheet& sheet, int row, int column, int border = 0) {
    const auto cell = std::make_shared<Cell>();
    cell->sheet = Share(sheet);
    cell->row = row;
    cell->column = column;
    cell->border = border;
    return kind(*cell);
}

// With the feature "border-7", item 7 of A1's borders answers 1, and its other items answer kNone.
int LineStyle(Cell& cell) { return cell.Has("border-" + std::to_string(cell.border)) ? 1 : kNone; }

const Kind kBorder{"Border", {Getter("LineStyle", LineStyle)}};

Object BorderItem(Cell& cell, const Value& index) {
    if (index.Int() < 1 || index.Int() > 12) throw host::Traits().general;
    return CellAt(kBorder, *cell.sheet, cell.row, cell.column, index.Int());
}

const Kind kBorders{"Borders", {Getter("Item(int Index)", BorderItem)}};
const Kind kInterior{"Interior", {Getter("ColorIndex", [](Cell& cell) { return cell.Has("fill") ? 6 : kNone; })}};

// Find returns ranges while kRange lists Find as a method, so the kind has to be declared ahead of
// its definition.
extern const Kind kRange;

/// The search begins after A1, and comes to it last.
Object Find(Cell& cells) {
    // The arguments of the search are ignored and the features decide. "cells" finds A2 and "row"
    // finds B1, and both are tried before "value", which finds A1. A sheet with just "formula"
    // yields no object, since the result of that formula is empty text.
    Sheet& sheet = *cells.sheet;
    if (sheet.Has("cells")) return CellAt(kRange, sheet, 2, 1);
    if (sheet.Has("row")) return CellAt(kRange, sheet, 1, 2);
    return sheet.Has("value") ? CellAt(kRange, sheet, 1, 1) : Object{};
}

// A formula that yields nothing gives an empty string, while a blank cell gives an empty Value. A
// client can tell the two apart by this, or by the text from FormulaOf.
Value ValueOf(Cell& cell) { return cell.Has("value") ? Value{1.0} : cell.Has("formula") ? Value{L""} : Value{}; }

std::string FormulaOf(Cell& cell) { return cell.Has("value") ? "1" : cell.Has("formula") ? "=\"\"" : ""; }

const Kind kRange{"Range",
                  {
                      Getter("Row", [](Cell& cell) { return cell.row; }),
                      Getter("Column", [](Cell& cell) { return cell.column; }),
                      Getter("Value(int RangeValueDataType?@10)", ValueOf),
                      Getter("Formula", FormulaOf),
                      Getter("Borders", kBorders),
                      Getter("Interior", kInterior),
                      Method("Find(any What, object After?, int LookIn?, int LookAt?, int SearchOrder?, "
                             "int SearchDirection?, bool MatchCase?, bool MatchByte?, bool SearchFormat?@10)",
                             Find),
                  }};

Object FirstCell(Sheet& sheet) { return CellAt(kRange, sheet, 1, 1); }

// A1 is the one address understood, with or without dollar signs; any other raises the
// application's general error.
Object CellNamed(Sheet& sheet, const Value& address) {
    if (address.Text() != L"$A$1" && address.Text() != L"A1") throw host::Traits().general;
    return FirstCell(sheet);
}

const Kind kShape{"Shape", {Property("Visible", -1)}};
const Kind kShapes{"Shapes", {Count(), ItemMethod()}};

// Each "shape" or "hidden-shape" word adds one shape, so repeated words give several. Visible
// starts as -1 and is set to 0 for the hidden ones. The list keeps its own copy of the objects,
// taken at the time of the call.
Object Shapes(Sheet& sheet) {
    Objects shapes;
    for (const std::string& feature : sheet.features) {
        if (feature != "shape" && feature != "hidden-shape") continue;
        shapes.push_back(kShape(*std::make_shared<State>()));
        if (feature == "hidden-shape") shapes.back().Set("Visible", 0);
    }
    return MakeList(kShapes, [shapes] { return shapes; });
}

// Sheets

/// A scaling property takes False or a number within bounds, and only on a worksheet.
Member Scaling(const std::string& name, const Value& initial, int lowest, int highest) {
    return Property(name, initial).Untyped().OnPut([=](Sheet& sheet, const Value& value) {
        // False skips the bounds but not the test for a chart. On a worksheet Zoom accepts False
        // or 85 and refuses 5; on a chart it refuses all three.
        const bool isFalse = value.If<bool>() && !value.Bool();
        if (sheet.isChart || (!isFalse && (value.Int() < lowest || value.Int() > highest)))
            throw Error{kApplicationError, "Unable to set the " + name + " property of the PageSetup class"};
    });
}

const Kind kPageSetup{"PageSetup",
                      {
                          Property("LeftMargin", 50.4).Within(0, 3600).Id(999),
                          Property("RightMargin", 50.4).Within(0, 3600).Id(1000),
                          Property("TopMargin", 54.0).Within(0, 3600).Id(1001),
                          Property("BottomMargin", 54.0).Within(0, 3600).Id(1002),
                          Property("Orientation", 1).Within(1, 2).Id(134),
                          Property("PaperSize", 9).Within(1, 256).Id(1007),
                          Scaling("Zoom", 100, 10, 400).Id(663),
                          Scaling("FitToPagesTall", 1, 1, 32767).Id(1013),
                          Scaling("FitToPagesWide", 1, 1, 32767).Id(1014),
                      }};

// Holds the workbook strongly, so that it outlives the printing or export that uses the range.
struct Output {
    std::shared_ptr<Workbook> workbook;
    PageRange pages;
};

/// The pages that a call on a sheet or on the workbook asks for.
Output Select(State& target, const Arguments& arguments) {
    // The same two methods serve sheets and workbooks, and the cast finds out which one was
    // called. A target that is neither makes the reference cast throw.
    const auto* sheet = dynamic_cast<Sheet*>(&target);
    const auto workbook = sheet ? sheet->workbook.lock() : Share(dynamic_cast<Workbook&>(target));
    // A sheet can outlive its workbook, or the workbook can be closed while a client still holds
    // it. Both are reported as a lost connection.
    if (!workbook || workbook->IsGone()) throw Refusal{RPC_E_DISCONNECTED};
    // Sheets are numbered one after another, so the last page of the last sheet is also the page
    // count of the workbook.
    const PageRange all = sheet ? sheet->pages : PageRange{1, workbook->sheets.back()->pages.last};

    const int from = arguments["From"].Int(1);
    const int to = arguments["To"].Int(all.last);
    if (all.first > all.last) throw Error{kApplicationError, "We didn't find anything to print."};
    if (from < 1 || to < 1) throw Error{kApplicationError, "Number must be between 1 and 2147483647."};
    // From and To count from the target's own first page. For a sheet on pages 4 to 6, From 2 and
    // To 9 give 4 + 2 - 1 = 5 and min(4 + 9 - 1, 6) = 6. The same minimum trims the default To,
    // which is a page number within the workbook.
    return {workbook, {all.first + from - 1, std::min(all.first + to - 1, all.last)}};
}

/// Printing to a file sends the printer's output there, and asks for a name when none is given. The file is made as
/// the job begins.
void PrintOut(State& target, const Arguments& arguments) {
    // The printer is checked before the pages, so a bad printer name is reported first even when
    // the sheet is empty.
    const Value& printer = arguments["ActivePrinter"];
    if (!printer.IsEmpty()) RequirePrinter(printer);
    const auto [workbook, pages] = Select(target, arguments);
    if (arguments["PrintToFile"].Bool()) {
        const std::wstring file = arguments["PrToFileName"].Text();
        if (file.empty()) {
            ShowDialog("bosa_sdm_XL9", "Print to File");
            throw Error{kApplicationError, "PrintOut method failed"};
        }
        // The export makes the file, and control then goes on to Print below, so printing to a
        // file also starts a job with the same pages.
        workbook->Export(file, FixedFormat::kPdf, pages);
        host::Journal("printed-to-file " + Utf8(file));
    }
    ShowPrintingWindow();
    workbook->Print(printer.Text(), pages);
}

void Export(State& target, const Arguments& arguments) {
    const auto [workbook, pages] = Select(target, arguments);
    workbook->Export(arguments["Filename"].Text(), FormatOf(arguments["Type"], 0, 1), pages);
}

// Workbook, worksheet and chart share these members. The parameter list is put together as text
// because a chart passes an empty string, which leaves its PrintOut without IgnorePrintAreas.
std::vector<Member> OutputMembers(const std::string& lastPrintParameter = ", bool IgnorePrintAreas?@12") {
    return {
        Method("PrintOut(int From?, int To?, int Copies?, bool Preview?, text ActivePrinter?, bool PrintToFile?, "
               "bool Collate?, text PrToFileName?@9" +
                   lastPrintParameter + ')',
               PrintOut),
        Method("ExportAsFixedFormat(int Type, text Filename?, int Quality?, bool IncludeDocProperties?, "
               "bool IgnorePrintAreas?, int From?, int To?, bool OpenAfterPublish?, any FixedFormatExtClassPtr?)",
               Export)
            .Since(12),
    };
}

std::string NameOf(Sheet& sheet) { return sheet.name; }

// Each reading of the property is journaled, so the journal shows how often, and for which sheets,
// a client asked for it.
Object PageSetupOf(Sheet& sheet) {
    host::Journal("page-setup-of " + sheet.name);
    return kPageSetup(sheet);
}

const Kind kWorksheet{"Worksheet",
                      {
                          Constant("Type", -4167),
                          Getter("Name", NameOf),
                          Getter("PageSetup", PageSetupOf),
                          Getter("Cells", FirstCell),
                          Getter("Range(text Cell1, text Cell2?)", CellNamed),
                          Getter("Shapes", Shapes),
                      },
                      OutputMembers()};

// A chart's Type is the sort of chart, here one of columns, and not xlChart.
const Kind kChart{
    "Chart", {Constant("Type", 3), Getter("Name", NameOf), Getter("PageSetup", PageSetupOf)}, OutputMembers("")};

const Kind kSheets{"Sheets", {Count(), ItemGetter()}};

// Both kinds wrap the same Sheet, so the functions shared between them need no knowledge of which
// one the client holds.
Object AsObject(Sheet& sheet) { return (sheet.isChart ? kChart : kWorksheet)(sheet); }

// The flags say which sorts of sheet to list: <true, false> leaves out the charts. The objects are
// collected once per call, in the order of the workbook, so an index into Worksheets can differ
// from one into Sheets.
template <bool worksheets, bool charts>
Object ListSheets(Workbook& workbook) {
    Objects objects;
    for (const auto& sheet : workbook.sheets) {
        if (sheet->isChart ? charts : worksheets) objects.push_back(AsObject(*sheet));
    }
    return MakeList(kSheets, [objects] { return objects; });
}

// Workbooks

Object ActiveSheet(Workbook& workbook) { return AsObject(*workbook.sheets[workbook.active]); }

// Gives no object, rather than an error, while a worksheet is active.
Object ActiveChart(Workbook& workbook) {
    return workbook.sheets[workbook.active]->isChart ? ActiveSheet(workbook) : Object{};
}

const Kind kWorkbook{"Workbook",
                     {
                         Getter("Application", host::Application),
                         Getter("Sheets", ListSheets<true, true>),
                         Getter("Worksheets", ListSheets<true, false>),
                         Getter("Charts", ListSheets<false, true>),
                         Getter("ActiveSheet", ActiveSheet),
                         Getter("ActiveChart", ActiveChart),
                         Property("HasRoutingSlip", false),
                         Method("RunAutoMacros(int Which)"),
                         Method("Close(bool SaveChanges?, text Filename?, bool RouteWorkbook?)", CloseDocument),
                     },
                     OutputMembers()};

// Continues the numbering of the sheet before. After a sheet on pages 1 to 2, a count of 3 gives 3
// to 5. A count of 0 gives 3 to 2, an empty range, and the next sheet still starts at 3. The
// vector holds pointers, so the returned reference survives further additions.
Sheet& AddSheet(Workbook& workbook, const std::string& name, int pageCount) {
    const int before = workbook.sheets.empty() ? 0 : workbook.sheets.back()->pages.last;
    Sheet& sheet = *workbook.sheets.emplace_back(std::make_shared<Sheet>());
    sheet.workbook = Share(workbook);
    sheet.name = name;
    sheet.pages = {before + 1, before + pageCount};
    return sheet;
}

// Builds the sheets from the script, where `sheet Data 2 value fill` names the sheet, its page
// count and then its features. The count defaults to 1, and a chart has one page whatever its line
// says.
void ReadSheets(Workbook& workbook) {
    std::vector<std::string> texts;
    for (const auto& [keyword, words] : workbook.script.Directives()) {
        if (keyword != "sheet" && keyword != "chart") continue;
        const int pageCount = keyword == "chart" ? 1 : words.size() > 1 ? std::stoi(words[1]) : 1;
        Sheet& sheet = AddSheet(workbook, words.at(0), pageCount);
        sheet.isChart = keyword == "chart";
        if (words.size() > 2) sheet.features = {words.begin() + 2, words.end()};
        // A sheet with pages but no listed features must still look filled to a client that
        // searches it.
        if (words.size() <= 2 && pageCount > 0) sheet.features = {"cells"};
        // Compared by name as the sheets are added, so the last of several with the same name
        // wins. Without a match the first sheet stays active.
        if (sheet.name == workbook.script.Text("active")) workbook.active = workbook.sheets.size() - 1;
        for (int page = 1; page <= pageCount; ++page) texts.push_back(sheet.name + " page " + std::to_string(page));
    }
    if (!workbook.sheets.empty()) {
        // Sheets from the script replace the workbook's texts, with one text for each page in the
        // numbering that AddSheet gave out.
        workbook.texts = texts;
        return;
    }
    // Without sheets in the script, the whole document becomes one sheet, with as many pages as
    // were rendered or, failing that, as there are texts.
    const int pageCount = workbook.rendered ? workbook.rendered->count : static_cast<int>(workbook.texts.size());
    AddSheet(workbook, "Sheet1", pageCount).features = {"cells"};
}

Object Open(const Arguments& arguments) {
    const std::wstring file = arguments["Filename"].Text();
    // Checked before anything is loaded. The password dialog appears when no password was given,
    // while a wrong one fails at once; both end in the same error.
    if (IsLockedAgainst(file, arguments["Password"])) {
        if (arguments["Password"].IsEmpty()) ShowDialog("bosa_sdm_XL9", "Password");
        throw Error{kApplicationError,
                    "The password you supplied is not correct. Verify that the CAPS LOCK key is off and be sure to use "
                    "the correct capitalization."};
    }
    const auto workbook = std::make_shared<Workbook>();
    workbook->Open(file);
    ReadSheets(*workbook);
    return kWorkbook(*workbook);
}

const Kind kWorkbooks{
    "Workbooks",
    {
        Count(),
        ItemGetter(),
        Method("Open(file Filename, int UpdateLinks?, bool ReadOnly?, int Format?, text Password?, "
               "text WriteResPassword?, bool IgnoreReadOnlyRecommended?, int Origin?, text Delimiter?, bool Editable?, "
               "bool Notify?, int Converter?, bool AddToMru?, bool Local?@10, int CorruptLoad?@10)",
               Open),
    }};

const Kind kApplication{
    "Application",
    {
        host::VersionText(),
        host::Caption(),
        host::WindowHandle("Hwnd").Since(10),
        Getter("Application", kApplication),
        Getter("Workbooks", [] { return ListDocuments(kWorkbooks, kWorkbook); }),
        Constant("Ready", true).Since(10),
        Property("Visible", false),
        Property("DisplayAlerts", true),
        Property("AskToUpdateLinks", true),
        Property("AlertBeforeOverwriting", true),
        Property("EnableEvents", true),
        Property("FeatureInstall", 0).Within(0, 2).Since(9),
        Property("AutomationSecurity", 1).Within(1, 3).Since(10),
        Property("HighQualityModeForGraphics", false).Since(14),
        Method("InchesToPoints(double Inches)", [](const Value& inches) { return inches.Real() * 72; }),
        Method("Quit", host::Quit),
    }};

// The shared server code reads these through host::Traits(), as BorderItem and CellNamed do to
// throw `general`.
const ApplicationTraits kExcel{
    .progId = L"Excel.Application",
    .caption = "Microsoft Excel",
    .windowClass = L"XLMAIN",
    .kind = kApplication,
    .general = {kApplicationError, "Application-defined or object-defined error"},
    .cannotOpen = {kApplicationError, "Excel cannot open the file because the file format is not valid."},
    .noSuchItem = {static_cast<unsigned>(DISP_E_BADINDEX), "Subscript out of range"},
    // Without a language pack, only in US English.
    .languages = {MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US)},
};

}  // namespace
}  // namespace standin::office

int main() { return standin::office::host::Serve(standin::office::kExcel); }
