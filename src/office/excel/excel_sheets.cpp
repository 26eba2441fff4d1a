#include "office/excel/excel_sheets.h"

#include <algorithm>

namespace zav::ornivex::printer {
namespace {

constexpr int xlWorksheet = -4167;
constexpr int xlValues = -4163;
constexpr int xlNone = -4142;
constexpr int xlWhole = 1;
constexpr int xlByRows = 1;
constexpr int xlNext = 1;
// The bottom, top, left and right edges, and the two diagonals.
constexpr int kBorders[] = {9, 8, 7, 10, 5, 6};

bool HasValueBeyondFirstCell(const AutomationObject& worksheet) {
    const AutomationObject found =
        worksheet.Get(L"Cells").Call(L"Find", L"*", Variant::Missing(), xlValues, xlWhole, xlByRows, xlNext);
    return found && (found.Get(L"Row").AsLong() > 1 || found.Get(L"Column").AsLong() > 1);
}

bool HasBorder(const AutomationObject& cell) {
    const AutomationObject borders = cell.Get(L"Borders");
    return std::ranges::any_of(kBorders,
                               [&](int border) { return borders.Item(border).Get(L"LineStyle").AsLong() != xlNone; });
}

// An error value, such as #N/A, is content too, but has no text.
bool IsContent(const Variant& value) { return value.Type() == VT_ERROR || !value.AsText().empty(); }

bool IsCellPrintable(const AutomationObject& cell) {
    return HasBorder(cell) || cell.Get(L"Interior").Get(L"ColorIndex").AsLong() != xlNone ||
           IsContent(cell.Get(L"Value")) || IsContent(cell.Get(L"Formula"));
}

bool HasVisibleShape(const AutomationObject& worksheet) {
    const AutomationObject shapes = worksheet.Get(L"Shapes");
    for (long index = 1, count = shapes.Count(); index <= count; ++index) {
        if (shapes.Item(index).Get(L"Visible").AsBool()) return true;
    }
    return false;
}

}  // namespace

bool IsWorksheet(const AutomationObject& sheet) {
    try {
        return sheet && sheet.Get(L"Type").AsLong() == xlWorksheet;
    } catch (const ComError& error) {
        // A dialog sheet has no type.
        if (error.Code() == DISP_E_UNKNOWNNAME) return false;
        throw;
    }
}

bool IsWorksheetPrintable(const AutomationObject& worksheet) {
    return HasValueBeyondFirstCell(worksheet) || IsCellPrintable(worksheet.Get(L"Range", L"$A$1")) ||
           HasVisibleShape(worksheet);
}

}  // namespace zav::ornivex::printer
