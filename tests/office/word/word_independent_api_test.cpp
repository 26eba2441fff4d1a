#include "support/jobs.h"
#include "support/pdf.h"

namespace zav::ornivex::printer::test {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::StartsWith;

TEST(WordIndependent, HelperPrintsAndHandsItsLinksToThePrinter) {
    CWordIndependentPrintJob job{Product()};
    const std::wstring input = WriteDocument(L"with blanks.docx", "text Hello\nlink http://example.com/");
    ASSERT_EQ(Convert(job, input), kConverted);

    EXPECT_THAT(PdfPageTexts(OutputPath()), ElementsAre(StartsWith("Hello")));
    EXPECT_THAT(JournalEntries("Marvok.exe", "argument "),
                ElementsAre("/i", Utf8(input), "/s", EndsWith(".links"), "/p", Utf8(kPdfPrinter)));
    EXPECT_THAT(JournalEntries("printer", "side "), ElementsAre("#Links", "Link http://example.com/"));
    ExpectNothingLeftBehind(L"Marvok.exe");
}

TEST(WordIndependent, FailuresLeaveNoLinksFile) {
    CWordIndependentPrintJob job{Product()};
    const std::wstring input = WriteDocument(L"a.docx", "crash open");
    EXPECT_EQ(Convert(job, input), FailedWith(-34));
    ExpectNothingLeftBehind(L"Marvok.exe");

    ASSERT_TRUE(DeleteFileW((kProgramFolder + L"Marvok.exe").c_str()));
    EXPECT_EQ(Convert(job, input), FailedWith(-36));
}

}  // namespace
}  // namespace zav::ornivex::printer::test
