#include "support/office.h"

namespace zav::ornivex::printer::test {
namespace {

using namespace testing;

const OfficeApplication& kHost = kVisioHost;

TEST(Visio, PrintsAsTheOptionsSay) {
    CPrintJob plainJob{Product()};
    ASSERT_EQ(kHost.Print(plainJob), kConverted);
    EXPECT_THAT(kHost.Calls(),
                ElementsAre("Application.AlertResponse = 1", R"(Documents.OpenEx FileName="in.vsd" Flags=152)",
                            R"(Application.ActivePrinter = "Ornivex SDK 7")", "Document.Print", "Document.Saved = true",
                            "Document.Close", "Application.Quit"));

    CVisioPrintJob job{Product()};
    job.Set_EnableMacros(1);
    job.Set_PaperSize(prnVisPaperESheet);
    job.Set_PaperOrientation(prnOrientationLandscape);
    job.Set_PrintScale(150);
    ASSERT_EQ(kHost.Print(job), kConverted);
    EXPECT_THAT(kHost.Calls(),
                IsSupersetOf({R"(Documents.OpenEx FileName="in.vsd" Flags=24)", "Document.PaperSize = 26",
                              "Document.PrintLandscape = true", "Document.PrintScale = 1.5"}));
    EXPECT_EQ(DefaultPrinter(), kOtherPrinter);
}

TEST(Visio, BorrowsTheDefaultPrinterInOldVersions) {
    ScriptHost(kHost.image, "version 9");
    CVisioPrintJob job{Product()};
    job.Set_PrintScale(50);
    EXPECT_EQ(kHost.Print(job), kConverted);
    EXPECT_EQ(DefaultPrinter(), kOtherPrinter);

    EXPECT_EQ(kHost.Print(job, "fail Document.PrintScale"), FailedWith(-51));
    EXPECT_EQ(DefaultPrinter(), kOtherPrinter);
    kHost.ExpectNothingLeftBehind();
}

TEST(Visio, IsNotStartedForAFileWithoutAProgram) {
    const OfficeApplication unregistered{"Visio", kHost.image, L".unregistered", kHost.exportDocument};
    CVisioPrintJob job{Product()};
    EXPECT_EQ(unregistered.Print(job), FailedWith(-36));
    EXPECT_THAT(ReadJournal(kHost.image), IsEmpty());
    CVisioPrintJobEx exportJob{Product()};
    EXPECT_EQ(unregistered.Export(exportJob), -36);
    EXPECT_THAT(ReadJournal(kHost.image), IsEmpty());
}

TEST(Visio, ExportsAsTheOptionsSay) {
    const std::string fixed = " ColorAsBlack=false IncludeBackground=true ";
    CVisioPrintJobEx job{Product()};
    job.Set_NativeOfficeStandardPDFA(1);
    job.Set_IncludeDocProps(1);
    ASSERT_EQ(kHost.Export(job), 0);
    EXPECT_THAT(
        kHost.Calls(),
        Contains(
            R"(Document.ExportAsFixedFormat FixedFormat=2 OutputFileName="out.pdf" Intent=1 PrintRange=0 FromPage=-1 ToPage=-1)" +
            fixed + "IncludeDocumentProperties=true IncludeStructureTags=false UseISO19005_1=false"));

    job.Set_NativeOfficePDF(1);
    job.Set_OptimizeForScreen(1);
    job.Set_IncludeDocProps(0);
    job.Set_OpenDocumentCopy(1);
    job.Set_PaperSize(prnVisPaperLetter);
    job.Set_PaperOrientation(prnOrientationPortrait);
    ASSERT_EQ(kHost.Export(job, "pages 6", 2, 4), 0);
    EXPECT_THAT(
        kHost.Calls(),
        IsSupersetOf(Lines{
            R"(Documents.OpenEx FileName="in.vsd" Flags=153)", "Document.PaperSize = 1",
            "Document.PrintLandscape = false",
            R"(Document.ExportAsFixedFormat FixedFormat=1 OutputFileName="out.pdf" Intent=0 PrintRange=1 FromPage=3 ToPage=5)" +
                fixed + "IncludeDocumentProperties=false IncludeStructureTags=true UseISO19005_1=true"}));

    EXPECT_EQ(kHost.Export(job, "fail Document.PaperSize"), -51);
}

}  // namespace
}  // namespace zav::ornivex::printer::test
