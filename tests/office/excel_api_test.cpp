#include "support/office.h"
#include "support/pdf.h"

namespace zav::ornivex::printer::test {
namespace {

using namespace testing;

const OfficeApplication& kHost = kExcelHost;

std::string OpenCall(const std::string& readOnly, const std::string& password) {
    return R"(Workbooks.Open Filename="in.xlsx" UpdateLinks=0 ReadOnly=)" + readOnly + " Password=\"" + password +
           "\" WriteResPassword=\"" + password +
           "\" IgnoreReadOnlyRecommended=true Editable=false Notify=false AddToMru=false";
}

TEST(Excel, IsDrivenWithoutQuestionsOrMacrosByDefault) {
    CPrintJob job{Product()};
    ASSERT_EQ(kHost.Print(job, "value Workbook.HasRoutingSlip true\nprinting-window"), kConverted);
    EXPECT_THAT(
        kHost.Calls(),
        ElementsAre("Application.AutomationSecurity = 3", "Application.EnableEvents = false",
                    "Application.Visible = false", "Application.DisplayAlerts = false",
                    "Application.AskToUpdateLinks = false", "Application.AlertBeforeOverwriting = false",
                    "Application.FeatureInstall = 0", OpenCall("false", "&%=rmq=%&"), "Workbook.HasRoutingSlip = false",
                    R"(Range.Find What="*" LookIn=-4163 LookAt=1 SearchOrder=1 SearchDirection=1)",
                    R"(Worksheet.PrintOut ActivePrinter="Ornivex SDK 7")", "Workbook.Close SaveChanges=false"));
    EXPECT_THAT(ReadJournal(kHost.image), Contains("dialog-hidden Printing"));
}

TEST(Excel, OpensAsTheOptionsSay) {
    CExcelPrintJob job{Product()};
    job.Set_DocumentPassword(L"sesame");
    job.Set_ReadOnly(1);
    job.Set_EnableAutoMacros(1);
    job.Set_HighQualityModeForGraphics(1);
    ASSERT_EQ(
        kHost.Print(job, "password sesame\nfail Workbook.HasRoutingSlip\nfail Application.HighQualityModeForGraphics"),
        kConverted);
    EXPECT_THAT(kHost.Calls(),
                IsSupersetOf(Lines{"Application.AutomationSecurity = 1", "Application.EnableEvents = true",
                                   OpenCall("true", "sesame"), "Workbook.RunAutoMacros Which=1",
                                   "Application.HighQualityModeForGraphics = true"}));
}

TEST(Excel, SpeaksUsEnglishToAnExcelThatLacksTheLanguageOfTheMachine) {
    // Excel takes the neutral locale for the system's.
    ScriptHost(kHost.image, "system-locale 1031\nuser-locale 1031");
    const std::string workbook = "value Workbook.HasRoutingSlip true\nsheet One 1\nsheet Two 1";
    CExcelPrintJob activeSheet{Product()};
    activeSheet.Set_MarginLeft(1);
    CExcelPrintJob allSheets{Product()};
    allSheets.Set_PrintAllSheets(1);
    CExcelPrintJobEx throughXps{Product()};
    CExcelPrintJobEx nativePdf{Product()};
    nativePdf.Set_NativeOfficePDF(1);
    for (CPrintJob* job : std::initializer_list<CPrintJob*>{&activeSheet, &allSheets, &throughXps, &nativePdf}) {
        EXPECT_EQ(kHost.Print(*job, workbook), kConverted);
        EXPECT_THAT(JournalEntries(kHost.image, "refused"), IsEmpty());
    }
    EXPECT_EQ(kHost.Export(nativePdf, workbook), 0);
    EXPECT_THAT(JournalEntries(kHost.image, "refused"), IsEmpty());
    EXPECT_THAT(kHost.Calls("Workbook.HasRoutingSlip"), ElementsAre("Workbook.HasRoutingSlip = false"));
}

TEST(Excel, IsFoundByItsCaptionInOlderVersions) {
    const auto marked = ElementsAre(HasSubstr("@ZAV@"), R"(Application.Caption = "Microsoft Excel")");
    CExcelPrintJob job{Product()};
    ScriptHost(kHost.image, "version 9");
    EXPECT_EQ(kHost.Print(job), kConverted);
    EXPECT_THAT(kHost.Calls("Application.Caption"), marked);

    ScriptHost(kHost.image, "version 14");
    EXPECT_EQ(kHost.Print(job), kConverted);
    EXPECT_THAT(kHost.Calls("Application.Caption"), IsEmpty());
    CExcelPrintJobEx exportJob{Product()};
    EXPECT_EQ(kHost.Export(exportJob), 0);
    EXPECT_THAT(kHost.Calls("Application.Caption"), marked);
}

TEST(Excel, TellsAPasswordErrorByItsNumberAndText) {
    const std::pair<const char*, int> cases[] = {
        {"password sesame", -53},
        {"errors wcode\nfail Workbooks.Open 1004 \"Неверный пароль\"", -53},
        {"errors wcode\nfail Workbooks.Open 1004 \"Das Kennwort ist ungültig\"", -53},
        {"fail Workbooks.Open 1004 \"The file is damaged\"", -37},
        {"fail Workbooks.Open 1005 \"The password is wrong\"", -37},
    };
    CExcelPrintJob job{Product()};
    CExcelPrintJobEx exportJob{Product()};
    for (const auto& [script, result] : cases) {
        SCOPED_TRACE(script);
        EXPECT_EQ(kHost.Print(job, script), FailedWith(result));
        EXPECT_EQ(kHost.Export(exportJob, script), result);
        kHost.ExpectNothingLeftBehind();
    }
}

TEST(Excel, IsAskedAgainWhileBusyButNotBeyondTheWatch) {
    CExcelPrintJob job{Product()};
    EXPECT_EQ(kHost.Print(job, "reject Application.Ready 3"), kConverted);

    job.SetInitializationTimeout(kHostTimeoutMs);
    EXPECT_EQ(kHost.Print(job, "reject Application.Ready"), FailedWith(-17));
    kHost.ExpectNothingLeftBehind();
}

TEST(Excel, SetsUpThePage) {
    const std::pair<std::function<void(CExcelPrintJob&)>, Lines> cases[] = {
        {[](auto& job) { job.Set_PaperSize(prnMsoPaperCustom), job.Set_Zoom(-5), job.Set_FitToPagesTall(0); }, {}},
        {[](auto& job) { job.Set_MarginRight(0.5); }, {"RightMargin = 36"}},
        {[](auto& job) { job.Set_MarginLeft(0), job.Set_MarginTop(1), job.Set_MarginBottom(2); },
         {"LeftMargin = 0", "TopMargin = 72", "BottomMargin = 144"}},
        {[](auto& job) { job.Set_PaperOrientation(prnOrientationLandscape), job.Set_PaperSize(prnMsoPaper10x14); },
         {"Orientation = 2", "PaperSize = 16"}},
        {[](auto& job) {
             job.Set_PaperOrientation(prnOrientationPortrait), job.Set_PaperSize(prnMsoPaperEnvelopePersonal);
         },
         {"Orientation = 1", "PaperSize = 38"}},
        {[](auto& job) { job.Set_Zoom(80), job.Set_FitToPagesTall(2); },
         {"Zoom = 80", "FitToPagesWide = false", "FitToPagesTall = false"}},
        {[](auto& job) { job.Set_FitToPagesWide(1); },
         {"FitToPagesWide = 1", "FitToPagesTall = false", "Zoom = false"}},
    };
    for (const auto& [setOptions, puts] : cases) {
        CExcelPrintJob job{Product()};
        setOptions(job);
        EXPECT_EQ(kHost.Print(job), kConverted);
        EXPECT_EQ(JournalEntries(kHost.image, "PageSetup."), puts);
    }
}

TEST(Excel, ScalesWorksheetsOnly) {
    const std::string workbook = "sheet Sums 2\nchart Pie\n";
    const std::pair<std::function<void(CExcelPrintJob&)>, const char*> cases[] = {
        {[](auto& job) { job.Set_Zoom(80); }, "Zoom = 80"},
        {[](auto& job) { job.Set_FitToPagesWide(1); }, "FitToPagesWide = 1"},
    };
    for (const auto& [setScaling, put] : cases) {
        SCOPED_TRACE(put);
        CExcelPrintJob job{Product()};
        setScaling(job);
        job.Set_PaperSize(prnMsoPaperA3);
        EXPECT_EQ(kHost.Print(job, workbook + "active Pie"), kConverted);
        EXPECT_THAT(JournalEntries(kHost.image, "PageSetup."), ElementsAre("PaperSize = 8"));

        job.Set_PrintAllSheets(1);
        EXPECT_EQ(kHost.Print(job, workbook), kConverted);
        EXPECT_THAT(JournalEntries(kHost.image, "PageSetup."),
                    AllOf(Contains(put).Times(1), Contains("PaperSize = 8").Times(2)));
    }
    CExcelPrintJobEx exportJob{Product()};
    exportJob.Set_Zoom(80);
    EXPECT_EQ(kHost.Export(exportJob, workbook + "active Pie"), 0);
}

TEST(Excel, ReportsARefusedPageSetup) {
    CExcelPrintJob job{Product()};
    job.Set_Zoom(50);
    EXPECT_EQ(kHost.Print(job, "fail PageSetup.Zoom"), FailedWith(-51));
    CExcelPrintJobEx exportJob{Product()};
    exportJob.Set_Zoom(50);
    EXPECT_EQ(kHost.Export(exportJob, "fail PageSetup.Zoom"), -51);
    kHost.ExpectNothingLeftBehind();
}

TEST(Excel, PrintsTheActiveSheetOrAllOfThem) {
    const std::string workbook = "sheet Empty 0\nchart Pie\nsheet Sums 2\n";
    const auto setUpSheets = [] { return JournalEntries(kHost.image, "page-setup-of "); };
    CExcelPrintJob job{Product()};
    job.Set_PaperSize(prnMsoPaperA3);

    ASSERT_EQ(kHost.Print(job, workbook + "active Sums"), kConverted);
    EXPECT_THAT(PdfPageTexts(OutputPath()), ElementsAre("Sums page 1", "Sums page 2"));
    EXPECT_THAT(setUpSheets(), ElementsAre("Sums"));

    job.SetPageFrom(1);
    ASSERT_EQ(kHost.Print(job, workbook + "active Pie"), kConverted);
    EXPECT_THAT(PdfPageTexts(OutputPath()), ElementsAre("Pie page 1"));
    EXPECT_THAT(setUpSheets(), ElementsAre("Pie"));

    job.Set_PrintAllSheets(1);
    ASSERT_EQ(kHost.Print(job, workbook), kConverted);
    EXPECT_THAT(PdfPageTexts(OutputPath()), ElementsAre("Sums page 1", "Sums page 2"));
    EXPECT_THAT(setUpSheets(), ElementsAre("Empty", "Sums", "Pie"));
    EXPECT_THAT(kHost.Calls("Workbook.PrintOut"),
                ElementsAre(StartsWith(
                    R"(Workbook.PrintOut From=2 ActivePrinter="Ornivex SDK 7" PrintToFile=true PrToFileName="DMY)")));
    const Lines printFiles = JournalEntries(kHost.image, "printed-to-file ");
    ASSERT_THAT(printFiles, ElementsAre(HasSubstr("DMY")));
    EXPECT_FALSE(Exists(Wide(printFiles[0])));
    kHost.ExpectNothingLeftBehind();
}

TEST(Excel, FindsWhateverThereIsToPrint) {
    CExcelPrintJob job{Product()};
    for (const std::string feature : {"row", "value", "formula", "fill", "border-9", "border-6", "hidden-shape shape"})
        EXPECT_EQ(kHost.Print(job, "sheet One 1 " + feature), kConverted) << feature;

    job.Set_PrintAllSheets(1);
    EXPECT_EQ(kHost.Print(job, "sheet Empty 0\nsheet Two"), kConverted);
    EXPECT_EQ(kHost.Print(job, "sheet Empty 0\nchart Pie"), kConverted);
}

TEST(Excel, FailsWhenThereIsNothingToPrintOrExport) {
    CExcelPrintJob job{Product()};
    EXPECT_EQ(kHost.Print(job, "sheet One 1 hidden-shape\nsheet Two"), FailedWith(-4));
    EXPECT_EQ(kHost.Print(job, "value Workbook.ActiveSheet nothing"), FailedWith(-4));
    job.Set_PrintAllSheets(1);
    EXPECT_EQ(kHost.Print(job, "sheet One 0\nsheet Two 0"), FailedWith(-4));
    EXPECT_THAT(ReadJournal("printer"), IsEmpty());

    WriteTestFile(L"out.pdf", "An earlier output must not pass for this one.");
    CExcelPrintJobEx exportJob{Product()};
    EXPECT_EQ(kHost.Export(exportJob, "value Workbook.ActiveSheet nothing"), -4);
    kHost.ExpectNothingLeftBehind();
}

TEST(Excel, ExportsAsTheOptionsSay) {
    CExcelPrintJobEx job{Product()};
    job.Set_IncludeDocProps(1);
    ASSERT_EQ(kHost.Export(job, "chart Pie"), 0);
    EXPECT_THAT(kHost.Calls("Chart."),
                ElementsAre(R"(Chart.ExportAsFixedFormat Type=1 Filename="out.pdf" Quality=0 )"
                            "IncludeDocProperties=true IgnorePrintAreas=false OpenAfterPublish=false"));

    job.Set_NativeOfficePDF(1);
    job.Set_PrintAllSheets(1);
    job.Set_OptimizeForScreen(1);
    job.Set_IncludeDocProps(0);
    job.Set_IgnorePrintAreas(1);
    job.Set_EnableAutoMacros(1);
    job.Set_ReadOnly(1);
    job.Set_DocumentPassword(L"sesame");
    ASSERT_EQ(kHost.Export(job, "sheet One 2\nsheet Two 2", 1, 2), 0);
    EXPECT_THAT(kHost.Calls(),
                IsSupersetOf(Lines{
                    "Application.AutomationSecurity = 1", OpenCall("true", "sesame"), "Workbook.RunAutoMacros Which=1",
                    R"(Workbook.ExportAsFixedFormat Type=0 Filename="out.pdf" Quality=1 )"
                    "IncludeDocProperties=false IgnorePrintAreas=true From=2 To=3 OpenAfterPublish=false"}));
    EXPECT_THAT(PdfPageTexts(OutputPath()), ElementsAre("One page 2", "Two page 1"));
}

}  // namespace
}  // namespace zav::ornivex::printer::test
