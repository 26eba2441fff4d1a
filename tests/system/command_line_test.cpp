#include "system/command_line.h"

#include <shellapi.h>

#include "support/testing.h"

namespace zav::ornivex::printer::test {
namespace {

TEST(CommandLine, OrdinaryValuesStandInPlainQuotes) {
    EXPECT_EQ(
        CommandLine{LR"(C:\a b\x.exe)"}.Switch(L"/i", LR"(C:\in put.png)").Switch(L"/t", L"").Argument(L"-q").Text(),
        LR"("C:\a b\x.exe" /i "C:\in put.png" /t "" -q)");
}

TEST(CommandLine, NoValueBreaksOutOfItsArgument) {
    for (const std::wstring value :
         {L"", L"a b", L"tab\there", LR"(" /o "C:\evil)", LR"(C:\folder\)", LR"(a\\"b\\)", LR"("")", LR"(\)"}) {
        int count = 0;
        wchar_t** parsed = CommandLineToArgvW(
            CommandLine{L"x.exe"}.Quoted(value).Argument(value).Argument(L"end").Text().c_str(), &count);
        EXPECT_THAT(std::vector<std::wstring>(parsed + 1, parsed + count), testing::ElementsAre(value, value, L"end"));
        LocalFree(parsed);
    }
}

}  // namespace
}  // namespace zav::ornivex::printer::test
