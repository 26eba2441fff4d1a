#include "support/font_builder.h"
#include "support/jobs.h"
#include "support/pdf.h"
#include "support/xps_package.h"

namespace zav::ornivex::printer::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

const std::wstring kHelper = L"ZAVPRNXPS.EXE";

std::wstring WritePackage(const XpsPackage& package) { return WriteTestFile(L"my input.xps", package.Bytes()); }

TEST(XpsRoute, TheInputItselfIsPrintedAndItsLinksReachThePrinter) {
    const std::wstring input = WritePackage(XpsPackage::WithTextPages(2));
    CPrintJob job{Product()};
    job.SetMakeTempCopyOfInput(true);
    EXPECT_EQ(Convert(job, input), kConverted);

    EXPECT_THAT(PdfPageTexts(OutputPath()), ElementsAre(Not(IsEmpty()), Not(IsEmpty())));
    EXPECT_THAT(JournalEntries(Utf8(kHelper), "command-line "),
                ElementsAre(Utf8(L'"' + kProgramFolder + kHelper + L"\" /i \"" + input + L"\" /p \"Ornivex SDK 7\"")));
    EXPECT_THAT(JournalEntries("printer", "side TTF "), ElementsAre(StartsWith("DejaVuSans ")));
    EXPECT_THAT(JournalEntries("printer", "side InternalLink "),
                ElementsAre("0 72 747 144 729 0 72 81", "1 72 747 144 729 0 72 81"));
    ExpectNothingLeftBehind(kHelper);
}

TEST(XpsRoute, AnInputWithoutAReadableDocumentIsPrintedWithoutLinks) {
    CPrintJob job{Product()};
    EXPECT_EQ(Convert(job, WriteDocument(L"script.xps")), kConverted);
    EXPECT_THAT(JournalEntries("printer", "side "), IsEmpty());
    ExpectNothingLeftBehind(kHelper);
}

TEST(XpsRoute, AHostilePackageEndsWithAResultAndLeavesNothing) {
    XpsPackage badFont{{""}};
    badFont["not a key.odttf"].data = BuildFont(TinyFont());
    XpsPackage escaping{{""}};
    for (const std::string name :
         {"../../../../../../../escaped", "C:\\escaped", "a/../../escaped", "\\\\?\\C:\\escaped"})
        escaping[name].data = "written";
    const std::tuple<const char*, std::string, Outcome> cases[] = {
        {"not a zip", "junk", FailedWith(prnConversionHostTerminatedDuringInit)},
        {"truncated", XpsPackage{{""}}.Bytes().substr(0, 100), FailedWith(prnConversionHostTerminatedDuringInit)},
        {"font", badFont.Bytes(), FailedWith(prnConversionHostTerminatedDuringPrint)},
        {"escaping names", escaping.Bytes(), kConverted},
    };
    CPrintJob job{Product()};
    for (const auto& [what, bytes, outcome] : cases) {
        SCOPED_TRACE(what);
        EXPECT_EQ(Convert(job, WriteTestFile(L"damaged.xps", bytes)), outcome);
        ExpectNothingLeftBehind(kHelper);
        EXPECT_FALSE(Exists(L"C:\\escaped"));
    }
}

TEST(XpsRoute, ALinksFileThatNeverReachesThePrinterIsRemoved) {
    const std::wstring input = WritePackage(XpsPackage{{""}});
    CPrintJob job{Product()};
    ScriptHost(Utf8(kHelper), "exit start -37");
    EXPECT_EQ(Convert(job, input), FailedWith(prnConversionHostTerminatedDuringInit));
    ExpectNothingLeftBehind(kHelper);

    ASSERT_TRUE(DeleteFileW((kProgramFolder + kHelper).c_str()));
    EXPECT_EQ(Convert(job, input), FailedWith(prnConversionCannotOpenHost));
    ExpectNothingLeftBehind(kHelper);
}

TEST(XpsRoute, WithoutXmlLiteInTheSystemFolderNoHelperStarts) {
    const std::wstring input = WritePackage(XpsPackage{{""}});
    ASSERT_TRUE(MoveFileW(L"C:\\windows\\system32\\xmllite.dll", TestPath(L"xmllite.dll").c_str()));
    SetCurrentDirectoryW(TestPath(L"").c_str());
    CPrintJob job{Product()};
    EXPECT_EQ(Convert(job, input), FailedWith(prnConversionXmlLiteMissing));
    EXPECT_THAT(ReadJournal(Utf8(kHelper)), IsEmpty());
    ExpectNothingLeftBehind(kHelper);
}

}  // namespace
}  // namespace zav::ornivex::printer::test
