#include "support/office.h"

namespace zav::ornivex::printer::test {
namespace {

using namespace testing;

const OfficeApplication& kHost = kPublisherHost;

TEST(Publisher, PrintsAsTheOptionsSay) {
    CPrintJob plainJob{Product()};
    ASSERT_EQ(kHost.Print(plainJob), kConverted);
    EXPECT_THAT(kHost.Calls(),
                ElementsAre("Application.AutomationSecurity = 3", "Window.Visible = false",
                            R"(Application.Open Filename="in.pub" ReadOnly=true AddToRecentFiles=false SaveChanges=3)",
                            R"(Document.ActivePrinter = "Ornivex SDK 7")",
                            "AdvancedPrintOptions.GraphicsResolution = 2", "Document.PrintOut", "Document.Close"));

    CPublisherPrintJob job{Product()};
    job.Set_EnableMacros(1);
    job.SetPageFrom(1);
    for (const auto& [graphics, resolution] : {std::pair{1, "1"}, {2, "3"}, {7, "2"}}) {
        job.Set_PrintGraphics(prnPbPrintGraphics{graphics});
        ASSERT_EQ(kHost.Print(job, "pages 2"), kConverted);
        EXPECT_THAT(JournalEntries(kHost.image, "AdvancedPrintOptions.GraphicsResolution = "), ElementsAre(resolution));
        EXPECT_THAT(kHost.Calls(), IsSupersetOf({"Application.AutomationSecurity = 1", "Document.PrintOut From=2"}));
    }
}

TEST(Publisher, IsToldAboutMacrosOnlyFromTheVersionThatKnowsThem) {
    CPublisherPrintJob job{Product()};
    for (const auto& [version, told] : {std::pair{"version 11", false}, {"version 12", true}}) {
        SCOPED_TRACE(version);
        ScriptHost(kHost.image, version);
        ASSERT_EQ(kHost.Print(job), kConverted);
        EXPECT_EQ(kHost.Calls("Application.AutomationSecurity").size(), told ? 1u : 0u);
        EXPECT_THAT(JournalEntries(kHost.image, "unknown"), IsEmpty());
    }
}

TEST(Publisher, ExportsAsTheOptionsSay) {
    const std::string pictures =
        " ColorDownsampleTarget=200 ColorDownsampleThreshold=200 OneBitDownsampleTarget=300 "
        "OneBitDownsampleThreshold=300 ";
    CPublisherPrintJobEx job{Product()};
    job.Set_IncludeDocProps(1);
    job.Set_BitmapNonEmbeddableFonts(0);
    ASSERT_EQ(kHost.Export(job), 0);
    EXPECT_THAT(
        kHost.Calls(),
        IsSupersetOf(Lines{
            "Application.AutomationSecurity = 3",
            R"(Document.ExportAsFixedFormat Format=1 Filename="out.pdf" Intent=2 IncludeDocumentProperties=true)" +
                pictures +
                "From=-1 To=-1 Copies=1 Collate=false PrintStyle=0 DocStructureTags=true BitmapMissingFonts=false "
                "UseISO19005_1=false"}));

    job = CPublisherPrintJobEx{Product()};
    job.Set_EnableMacros(1);
    job.Set_NativeOfficePDF(1);
    job.Set_NativeOfficeDocStructureTags(0);
    job.Set_NativeOfficeStandardPDFA(1);
    ASSERT_EQ(kHost.Export(job, "pages 4", 0, 2), 0);
    EXPECT_THAT(
        kHost.Calls(),
        IsSupersetOf(Lines{
            "Application.AutomationSecurity = 1",
            R"(Document.ExportAsFixedFormat Format=2 Filename="out.pdf" Intent=2 IncludeDocumentProperties=false)" +
                pictures +
                "From=1 To=3 Copies=1 Collate=false PrintStyle=0 DocStructureTags=false BitmapMissingFonts=true "
                "UseISO19005_1=true"}));
}

}  // namespace
}  // namespace zav::ornivex::printer::test
