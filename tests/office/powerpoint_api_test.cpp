#include "support/office.h"
#include "support/pdf.h"

namespace zav::ornivex::printer::test {
namespace {

using namespace testing;

const OfficeApplication& kHost = kPowerPointHost;

TEST(PowerPoint, PrintsSlidesWithoutMacrosByDefault) {
    CPrintJob job{Product()};
    ASSERT_EQ(kHost.Print(job, "fail PrintOptions.HighQuality"), kConverted);
    EXPECT_THAT(
        kHost.Calls(),
        ElementsAre("Application.AutomationSecurity = 3", HasSubstr("Caption = \"@ZAV@"),
                    R"(Application.Caption = "Microsoft PowerPoint")", "Application.FeatureInstall = 0",
                    R"(Presentations.Open FileName="in.pptx" ReadOnly=-1 Untitled=0 WithWindow=0)",
                    "PrintOptions.PrintColorType = 1", "PrintOptions.FitToPage = 0", "PrintOptions.FrameSlides = 0",
                    "PrintOptions.HandoutOrder = 2", "PrintOptions.OutputType = 1", "PrintOptions.HighQuality = 0",
                    "PrintOptions.PrintInBackground = -1", R"(PrintOptions.ActivePrinter = "Ornivex SDK 7")",
                    R"(Presentation.PrintOut From=-1 To=-1 PrintToFile="" Copies=1 Collate=0)", "Presentation.Close"));
}

TEST(PowerPoint, PrintsAsTheOptionsSay) {
    CPowerPointPrintJob job{Product()};
    job.Set_EnableMacros(1);
    job.Set_PrintColorType(prnPpPureBlackAndWhite);
    job.Set_FitToPage(2);
    job.Set_HandoutOrder(prnPpHandoutOrder{5});
    job.Set_OutputType(prnPpOutputNotesPages);
    job.Set_HighQualityModeForGraphics(1);
    ASSERT_EQ(kHost.Print(job), kConverted);
    EXPECT_THAT(kHost.Calls(), IsSupersetOf({"Application.AutomationSecurity = 1", "PrintOptions.PrintColorType = 3",
                                             "PrintOptions.FitToPage = -1", "PrintOptions.FrameSlides = 0",
                                             "PrintOptions.HandoutOrder = 1", "PrintOptions.OutputType = 5",
                                             "PrintOptions.HighQuality = -1"}));

    job.Set_PrintColorType(prnPpBlackAndWhite);
    job.Set_FrameSlides(1);
    job.Set_OutputType(prnPpOutputType{9});
    ScriptHost(kHost.image, "version 12");
    ASSERT_EQ(kHost.Print(job), kConverted);
    EXPECT_THAT(kHost.Calls(), IsSupersetOf({"PrintOptions.PrintColorType = 2", "PrintOptions.FrameSlides = -1",
                                             "PrintOptions.OutputType = 1"}));
    EXPECT_THAT(kHost.Calls("PrintOptions.HighQuality"), IsEmpty());
}

TEST(PowerPoint, ExportsEverySlideAsTheOptionsSay) {
    const std::string fixed = R"( PrintHiddenSlides=0 PrintRange=nothing RangeType=1 SlideShowName="" )";
    CPowerPointPrintJobEx job{Product()};
    job.Set_BitmapNonEmbeddableFonts(0);
    job.Set_IncludeDocProps(1);
    ASSERT_EQ(kHost.Export(job), 0);
    EXPECT_THAT(
        kHost.Calls(),
        IsSupersetOf(Lines{
            "Application.AutomationSecurity = 3",
            R"(Presentation.ExportAsFixedFormat Path="out.pdf" FixedFormatType=1 Intent=2 FrameSlides=0 HandoutOrder=2 OutputType=1)" +
                fixed +
                "IncludeDocProperties=true KeepIRMSettings=true DocStructureTags=true BitmapMissingFonts=false "
                "UseISO19005_1=false"}));

    job = CPowerPointPrintJobEx{Product()};
    job.Set_EnableMacros(1);
    job.Set_NativeOfficePDF(1);
    job.Set_OptimizeForScreen(1);
    job.Set_FrameSlides(1);
    job.Set_HandoutOrder(prnPpHandoutVerticalFirst);
    job.Set_OutputType(prnPpOutputFourSlideHandouts);
    job.Set_NativeOfficeDocStructureTags(0);
    job.Set_NativeOfficeStandardPDFA(1);
    ASSERT_EQ(kHost.Export(job, "pages 3", 1, 1), 0);
    EXPECT_THAT(
        kHost.Calls(),
        IsSupersetOf(Lines{
            "Application.AutomationSecurity = 1",
            R"(Presentation.ExportAsFixedFormat Path="out.pdf" FixedFormatType=2 Intent=1 FrameSlides=-1 HandoutOrder=1 OutputType=8)" +
                fixed +
                "IncludeDocProperties=false KeepIRMSettings=true DocStructureTags=false BitmapMissingFonts=true "
                "UseISO19005_1=true"}));
    EXPECT_THAT(PdfPageTexts(OutputPath()), SizeIs(3));
}

TEST(PowerPoint, HasItsPasswordDialogClosedWhateverTheLetterCase) {
    CPowerPointPrintJob job{Product()};
    // Or a dialog that stays open ends the conversion with the time-out.
    job.SetInitializationTimeout(kHostTimeoutMs);
    for (const char* title : {"Password", "password required", "ΚΩΔΙΚΌΣ ΠΡΌΣΒΑΣΗΣ"}) {
        EXPECT_EQ(kHost.Print(job, "password x\npassword-title \"" + std::string{title} + '"'), FailedWith(-53))
            << title;
        EXPECT_THAT(ReadJournal(kHost.image), Contains("dialog-closed " + std::string{title}));
    }
    EXPECT_EQ(kHost.Print(job, "dialog Presentations.Open #32770 password\nfail Presentation.PrintOut"),
              FailedWith(-53));
    CPowerPointPrintJobEx exportJob{Product()};
    exportJob.SetInitializationTimeout(kHostTimeoutMs);
    EXPECT_EQ(kHost.Export(exportJob, "password x"), -37);
    EXPECT_EQ(kHost.Export(exportJob, "password x\npassword-title パスワード"), -37);
    EXPECT_THAT(ReadJournal(kHost.image), Contains("dialog-closed パスワード"));
    kHost.ExpectNothingLeftBehind();
}

TEST(PowerPoint, KeepsItsOtherDialogs) {
    CPowerPointPrintJob job{Product()};
    job.SetInitializationTimeout(kHostTimeoutMs);
    for (const char* script :
         {"dialog Presentations.Open #32770 \"Your password\"", "dialog Presentations.Open Other password"}) {
        EXPECT_EQ(kHost.Print(job, script), FailedWith(-17)) << script;
        EXPECT_THAT(JournalEntries(kHost.image, "dialog-closed"), IsEmpty());
        kHost.ExpectNothingLeftBehind();
    }
}

}  // namespace
}  // namespace zav::ornivex::printer::test
