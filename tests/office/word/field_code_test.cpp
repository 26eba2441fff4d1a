#include "office/word/field_code.h"

#include "office/word/heading_styles.h"
#include "support/testing.h"

namespace zav::ornivex::printer::test {
namespace {

TEST(WordFieldCode, FindsWhereAHyperlinkLeads) {
    const std::pair<std::wstring, HyperlinkTarget> cases[] = {
        {LR"( HYPERLINK "C:\\Docs\\a b.doc" )", {LR"(C:\Docs\a b.doc)"}},
        {LR"(HYPERLINK C:\\Docs\\a\ b.doc other)", {LR"(C:\Docs\a b.doc)"}},
        {LR"(HYPERLINK \l "Costs")", {L"Costs", true}},
        {LR"(HYPERLINK \L"Costs" \o "tip")", {L"Costs", true}},
        {LR"(HYPERLINK \l "Costs" "a.doc")", {L"a.doc"}},
        {LR"(HYPERLINK a.doc\l Costs)", {L"a.doc"}},
        {LR"(HYPERLINK \o "tip" \t "frame" "x.htm")", {L"x.htm"}},
        {LR"(HYPERLINK \l \n x.htm)", {L"x.htm"}},
        {LR"(HYPERLINK "say \"hi\" \lx)", {LR"(say "hi" lx)"}},
        {LR"(HYPERLINK a\b\)", {L"ab"}},
        {L"HYPERLINK", {L""}},
    };
    for (const auto& [code, target] : cases) EXPECT_EQ(ParseHyperlinkFieldCode(code), target) << Utf8(code);
    for (const wchar_t* code : {L"hyperlink a", L"HYPER", L"REF HYPERLINK", L""})
        EXPECT_EQ(ParseHyperlinkFieldCode(code), std::nullopt) << Utf8(code);

    for (const wchar_t* address : {L"", L"a.doc", L"://a", L"tenletters://a"}) EXPECT_TRUE(IsRelativeAddress(address));
    for (const wchar_t* address : {L"h://a", L"ninechars://a"}) EXPECT_FALSE(IsRelativeAddress(address));
}

TEST(WordBookmarkDepth, IsReadUpToTheFirstIncompletePair) {
    const std::pair<std::wstring, HeadingStyleMap> cases[] = {
        {L"Title|1| Sub title | 2 |", {{L"Title", 1}, {L"Sub title", 2}}},
        {L"Title", {}},
        {L"Title|x|Title|3|Other", {{L"Title", 0}}},
        {L"A|1|B||C|3", {{L"A", 1}}},
    };
    for (const auto& [text, styles] : cases) EXPECT_EQ(ParseBookmarkDepth(text), styles) << Utf8(text);
}

}  // namespace
}  // namespace zav::ornivex::printer::test
