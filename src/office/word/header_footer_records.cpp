#include "office/word/header_footer_records.h"

#include <map>
#include <optional>

namespace zav::ornivex::printer {
namespace {

constexpr int wdHeaderFooterPrimary = 1, wdHeaderFooterFirstPage = 2, wdHeaderFooterEvenPages = 3;

struct HeaderAndFooter {
    std::wstring header;
    std::wstring footer;
};

// What the pages of one section share, so that Word is asked for it once.
class SectionStories {
public:
    explicit SectionStories(AutomationObject section) : m_section{std::move(section)} {
        const AutomationObject setup = m_section.Get(L"PageSetup");
        m_firstPageDiffers = setup.Get(L"DifferentFirstPageHeaderFooter").AsBool();
        m_evenPagesDiffer = setup.Get(L"OddAndEvenPagesHeaderFooter").AsBool();
    }

    const HeaderAndFooter& OnPage(long physicalPage, bool isFirstPage) {
        int kind = wdHeaderFooterPrimary;
        if (m_evenPagesDiffer && physicalPage % 2 == 0) kind = wdHeaderFooterEvenPages;
        if (m_firstPageDiffers && isFirstPage) kind = wdHeaderFooterFirstPage;

        if (!m_byKind.contains(kind)) m_byKind[kind] = {ReadCodes(L"Headers", kind), ReadCodes(L"Footers", kind)};
        return m_byKind[kind];
    }

private:
    std::wstring ReadCodes(const wchar_t* stories, int kind) const {
        std::wstring codes;
        const AutomationObject characters = m_section.Get(stories).Item(kind).Get(L"Range").Get(L"Characters");
        for (const AutomationObject& character : characters.Items()) codes += CharacterCodeOf(character);
        return codes;
    }

    AutomationObject m_section;
    bool m_firstPageDiffers;
    bool m_evenPagesDiffer;
    std::map<int, HeaderAndFooter> m_byKind;
};

}  // namespace

void WriteHeaderFooterRecords(const AutomationObject& document, StructureRecords& records, long pages) {
    std::optional<SectionStories> stories;
    long previousIndex = 0;
    for (long page = 1; page <= pages; ++page) {
        const AutomationObject start = GoToPage(document, page);
        const AutomationObject section = start.Get(L"Sections").Item(1);
        const long index = section.Get(L"Index").AsLong();
        const bool isFirstPage = index > previousIndex && InformationOf(start, RangeInformation::kDisplayedPage) == 1;
        if (!stories || index != previousIndex) stories.emplace(section);
        previousIndex = index;

        const auto& [header, footer] = stories->OnPage(page, isFirstPage);
        for (const long code : header) records.Write("Header", page, code);
        for (const long code : footer) records.Write("Footer", page, code);
    }
}

}  // namespace zav::ornivex::printer
