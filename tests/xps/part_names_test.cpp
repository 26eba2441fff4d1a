#include "xps/part_names.h"

#include "support/testing.h"

namespace zav::ornivex::printer::test {
namespace {

TEST(PartNames, AnEntryNameLosesWhatLeadsAway) {
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"/Pages/1.fpage", L"Pages/1.fpage"}, {L"\\\\server\\a", L"server\\a"}, {L"C:\\a\\..\\b/c.txt", L"b/c.txt"},
        {L"a/../../b.txt", L"b.txt"},          {L"../..\\C:D:/b", L"b"},         {L"a..b/..c", L"a..b/..c"},
    };
    for (const auto& [name, sanitised] : cases) EXPECT_EQ(SanitizeEntryName(name), sanitised);
}

TEST(PartNames, APartIsAnOrdinaryFileBelowTheFolderOrMissing) {
    EXPECT_EQ(PartFilePath(L"C:\\x\\", L"/a/./b/..//console.1"), L"C:\\x\\a\\console.1");
    EXPECT_EQ(PartFilePath(L"C:\\x\\", L"COM10/[Content_Types].xml"), L"C:\\x\\COM10\\[Content_Types].xml");
    EXPECT_EQ(PartFilePath(L"", L"a"), L"");
    for (const auto* name : {L"",      L"/",           L"..",         L"../x/a", L"a/../../b",   L"a\\..\\..\\b",
                             L".. /a", L".../a",       L"a.",         L"C:/a",   L"a:stream",    L"\\\\?\\C:\\a",
                             L"nul",   L"a/Con.fpage", L"aux .txt/a", L"COM1",   L"lpt\u00B2.x", L"CONIN$",
                             L"a\tb",  L"a*"})
        EXPECT_EQ(PartFilePath(L"C:\\x\\", name), L"") << name;
}

}  // namespace
}  // namespace zav::ornivex::printer::test
