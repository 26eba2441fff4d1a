/*
 * Turns values into fields of a record line and wraps the few questions to Word that several
 * record writers share. Text passes through NarrowText, which keeps each record on one line.
 */
#include "office/word/structure_records.h"

#include <algorithm>

#include "core/unicode.h"

namespace zav::ornivex::printer {
namespace {

constexpr int wdGoToPage = 1;
constexpr int wdGoToAbsolute = 1;

std::string NarrowText(std::wstring_view text) {
    std::string narrow = WideToMultiByteString(CP_ACP, text);
    // With a line break, a document could write records of its own.
    std::ranges::replace_if(
        narrow, [](char c) { return c == '\r' || c == '\n'; }, ' ');
    return narrow;
}

}  // namespace

void StructureRecords::AddField(std::wstring_view text) { Append(NarrowText(text)); }

TextSpan SpanOf(const AutomationObject& range) { return {range.Get(L"Start").AsLong(), range.Get(L"End").AsLong()}; }

// Index 0 of an empty std::wstring is defined and gives the null character, so a range without
// text needs no check.
wchar_t CharacterCodeOf(const AutomationObject& range) { return range.Get(L"Text").AsText()[0]; }

AutomationObject GoToPage(const AutomationObject& document, long page) {
    // The absolute mode counts pages from the start of the document, not from the selection.
    return document.Call(L"GoTo", Variant::Int(wdGoToPage), Variant::Int(wdGoToAbsolute), page, Variant::Missing());
}

long InformationOf(const AutomationObject& range, RangeInformation what) {
    return range.Get(L"Information", static_cast<int>(what)).AsLong();
}

}  // namespace zav::ornivex::printer
