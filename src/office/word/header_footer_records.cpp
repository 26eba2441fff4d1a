#include "office/word/header_footer_records.h"

namespace zav::ornivex::printer {
namespace {

constexpr int wdHeaderFooterPrimary = 1, wdHeaderFooterFirstPage = 2, wdHeaderFooterEvenPages = 3;

int KindOfStory(const AutomationObject& section, long physicalPage, bool isFirstPage) {
    const AutomationObject setup = section.Get(L"PageSetup");
    if (isFirstPage && setup.Get(L"DifferentFirstPageHeaderFooter").AsBool()) return wdHeaderFooterFirstPage;
    if (physicalPage % 2 == 0 && setup.Get(L"OddAndEvenPagesHeaderFooter").AsBool()) return wdHeaderFooterEvenPages;
    return wdHeaderFooterPrimary;
}

// Read anew for every page: the results of a story's fields, such as the page number, change as Word lays pages out.
void WriteStory(const AutomationObject& story, std::string_view kind, long page, StructureRecords& records) {
    for (const AutomationObject& character : story.Get(L"Range").Get(L"Characters").Items())
        records.Write(kind, page, long{CharacterCodeOf(character)});
}

}  // namespace

void WriteHeaderFooterRecords(const AutomationObject& document, StructureRecords& records, long pages) {
    long previousIndex = 0;
    for (long page = 1; page <= pages; ++page) {
        const AutomationObject start = GoToPage(document, page);
        const AutomationObject section = start.Get(L"Sections").Item(1);
        const long index = section.Get(L"Index").AsLong();
        const bool isFirstPage = index > previousIndex && InformationOf(start, RangeInformation::kDisplayedPage) == 1;
        previousIndex = index;

        const int kind = KindOfStory(section, page, isFirstPage);
        WriteStory(section.Get(L"Headers").Item(kind), "Header", page, records);
        WriteStory(section.Get(L"Footers").Item(kind), "Footer", page, records);
    }
}

}  // namespace zav::ornivex::printer
