#include <objbase.h>

#include "office/word/word_testing.h"
#include "support/pdf.h"

namespace zav::ornivex::printer::test {
namespace {

using namespace testing;

class WordExport : public Test {
protected:
    WordExport() {
        CoInitialize(nullptr);
        request.SetCustomInfo(&option, sizeof option);
    }
    ~WordExport() override { CoUninitialize(); }

    int Export(std::string_view script = {}) {
        ClearJournal(kWordHost);
        prnConversionResult result = prnConversionUnknownError;
        WordExportDocument(&request, WriteDocument(L"a.doc", script), OutputPath(), result);
        ExpectWordGoneWithoutTrace();
        return result;
    }

    _t_WordOptionEx option;
    CConversionInfo request{nullptr, nullptr, nullptr, 60'000, 60'000, 300'000, Product(), -1, -1};
};

TEST_F(WordExport, PassesTheOptionsAndThePageRange) {
    option.NativeOfficePDF = option.NativeOfficeStandardPDFA = option.OptimizeForScreen = option.IncludeDocProps = 1;
    option.IncludeDocumentMarkups = option.OpenAndRepair = 1;
    option.BitmapNonEmbeddableFonts = 0;
    option.ConvertBookmarks = prnBookmarksFromDocument;
    option.RevisionMode = prnRevisionsInBalloons;
    option.MarginRight = 2;
    request.SetPageFrom(1);
    request.SetPageTo(2);
    ASSERT_EQ(Export("pages 4\nrepair-dialog\nmargin-warning"), 0);

    EXPECT_THAT(PdfPageTexts(OutputPath()), ElementsAre(EndsWith("2"), EndsWith("3")));
    EXPECT_THAT(WordCalls("Document.ExportAsFixedFormat"),
                ElementsAre(EndsWith("ExportFormat=17 OpenAfterExport=false OptimizeFor=1 Range=3 From=2 To=3 Item=7 "
                                     "IncludeDocProps=true KeepIRM=false CreateBookmarks=2 DocStructureTags=true "
                                     "BitmapMissingFonts=false UseISO19005_1=true")));
    EXPECT_THAT(WordCalls("Documents.Open "), SizeIs(1));
    EXPECT_THAT(WordCalls("Document.ShowRevisions"), IsEmpty());
    EXPECT_THAT(ReadJournal(kWordHost), IsSupersetOf({"View.RevisionsMode = 0", "PageSetup.RightMargin = 144",
                                                      "Application.Quit SaveChanges=0"}));
}

TEST_F(WordExport, TakesOverAJobFolderWhoseDeleterExited) {
    LeaveAbandonedJobFolder();
    ASSERT_EQ(Export(), 0);
    EXPECT_TRUE(WaitUntil([] { return ListFolder(WorkingFolder()).empty(); }));
}

TEST_F(WordExport, WritesPlainXpsWithOptionsThatDoNotApplyOrWithoutAny) {
    const auto plainXps =
        ElementsAre(EndsWith("ExportFormat=18 OpenAfterExport=false OptimizeFor=0 Range=0 From=0 To=0 Item=0 "
                             "IncludeDocProps=false KeepIRM=false CreateBookmarks=0 DocStructureTags=false "
                             "BitmapMissingFonts=true UseISO19005_1=false"));
    option.NativeOfficeStandardPDFA = 1;
    option.ConvertBookmarks = prnBookmarks{3};
    EXPECT_EQ(Export(), 0);
    EXPECT_THAT(WordCalls("Document.ExportAsFixedFormat"), plainXps);

    request.SetCustomInfo(nullptr, 0);
    EXPECT_EQ(Export(), 0);
    EXPECT_THAT(WordCalls("Document.ExportAsFixedFormat"), plainXps);
}

TEST_F(WordExport, FailsWithTheCodeOfTheStep) {
    option.IncludeDocumentMarkups = 1;
    option.RevisionMode = prnRevisionsInLine;
    const std::pair<const char*, int> cases[] = {
        {"version 11", -36},
        {"no-window", -82},
        {"fail Application.AutomationSecurity", -50},
        {"fail Documents.Open", -37},
        {"fail Documents.Open 5408", -53},
        {"fail View.RevisionsMode", -51},
        {"fail Document.ExportAsFixedFormat", -4},
    };
    for (const auto& [script, result] : cases) {
        ScriptHost(kWordHost, script);
        EXPECT_EQ(Export(), result) << script;
    }
}

TEST_F(WordExport, EndsAnOpenRangeAtTheLastPage) {
    option.NativeOfficePDF = 1;
    // Counted from 0, and open with -1.
    const std::tuple<long, long, const char*, std::vector<std::string>> cases[] = {
        {1, -1, "Range=3 From=2 To=4", {"Test page 2", "Test page 3", "Test page 4"}},
        {-1, 1, "Range=3 From=1 To=2", {"Test page 1", "Test page 2"}},
    };
    for (const auto& [from, to, range, pages] : cases) {
        request.SetPageFrom(from);
        request.SetPageTo(to);
        ASSERT_EQ(Export("pages 4"), 0) << range;
        EXPECT_THAT(WordCalls("Document.ExportAsFixedFormat"), ElementsAre(HasSubstr(range)));
        EXPECT_THAT(PdfPageTexts(OutputPath()), ElementsAreArray(pages));
    }
}

TEST_F(WordExport, EndsAWordThatExceedsItsTimeout) {
    option.WordTimeout = 500;
    const ULONGLONG start = GetTickCount64();
    EXPECT_EQ(Export("hang Document.ExportAsFixedFormat"), -19);
    EXPECT_LT(GetTickCount64() - start, request.GetInitializationTimeout());
}

}  // namespace
}  // namespace zav::ornivex::printer::test
