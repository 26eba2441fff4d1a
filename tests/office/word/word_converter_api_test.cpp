#include <future>
#include <thread>

#include "office/word/word_testing.h"
#include "support/pdf.h"

namespace zav::ornivex::printer::test {
namespace {

using namespace testing;

// Long enough for Word to start on a loaded machine, for the tests that wait a time-out out.
constexpr long kShortTimeoutMs = 20'000;

class WordConverter : public Test {
protected:
    Outcome Print(std::string_view script = {}) {
        ClearJournal(kWordHost);
        ClearJournal("printer");
        return Convert(job, WriteDocument(L"a.doc", script));
    }

    CWordPrintJob job{Product()};
};

TEST_F(WordConverter, APlainJobPrintsARealDocumentFromACopy) {
    CPrintJob plain{Product()};
    ASSERT_EQ(Convert(plain, WriteTestFile(L"a.rtf", R"({\rtf1 First\page Second})")), kConverted);
    EXPECT_THAT(PdfPageTexts(OutputPath()), ElementsAre("First", "Second"));
    EXPECT_EQ(DefaultPrinter(), kOtherPrinter);
    ExpectWordGoneWithoutTrace();

    const auto journal = ReadJournal(kWordHost);
    EXPECT_THAT(journal, ElementsAre(StartsWith("start"), StartsWith("Application.Caption = \"@ZAV@"),
                                     "Application.Caption = \"Microsoft Word\"", "Application.Visible = false",
                                     "Application.DisplayAlerts = 0", "Application.FeatureInstall = 0",
                                     "Application.AutomationSecurity = 3", "WordBasic.DisableAutoMacros Disable=1",
                                     "WordBasic.FilePrintSetup Printer=\"Ornivex SDK 7\" DoNotSetAsSysDefault=1",
                                     AllOf(StartsWith("Documents.OpenNoRepairDialog"), HasSubstr("@ZAV@")),
                                     "Document.Repaginate", "View.Type = 3",
                                     "Document.PrintOut Background=true Range=0", "Document.Close SaveChanges=0",
                                     StartsWith("calls"), "Application.Quit SaveChanges=0 OriginalFormat=1", "end"));
}

TEST_F(WordConverter, AppliesTheJobsOptions) {
    job.Set_EnableAutoMacros(1);
    job.Set_DocumentPassword(L"secret");
    job.Set_PrintRevisions(1);
    job.Set_RevisionMode(prnRevisionsInLine);
    job.Set_PrintInBackground(0);
    job.Set_PageWidth(5);
    job.Set_PageHeight(7);
    job.Set_PaperOrientation(prnOrientationLandscape);
    job.Set_MarginTop(0.5);
    ASSERT_EQ(Print("password secret\nshows-word"), kConverted);
    EXPECT_THAT(WordCalls("PageSetup."),
                ElementsAre("PageWidth = 360", "PageHeight = 504", "Orientation = 1", "TopMargin = 36"));
    EXPECT_THAT(WordCalls("Application.Visible = "), ElementsAre("false", "false"));
    EXPECT_THAT(ReadJournal(kWordHost),
                IsSupersetOf({"Application.AutomationSecurity = 1", "WordBasic.DisableAutoMacros Disable=0",
                              "Document.ShowRevisions = true", "Document.PrintRevisions = true",
                              "View.RevisionsMode = 1", "Document.PrintOut Background=false Range=0"}));

    job.Set_PrintRevisions(0);
    ASSERT_EQ(Print("value Document.ShowRevisions true"), kConverted);
    EXPECT_THAT(WordCalls("Document.ShowRevisions = "), ElementsAre("false"));
    EXPECT_THAT(WordCalls("View.RevisionsMode"), IsEmpty());
}

TEST_F(WordConverter, ReportsAWrongPassword) {
    job.Set_DocumentPassword(L"guess");
    EXPECT_EQ(Print("password secret"), FailedWith(-53));
    EXPECT_THAT(WordCalls("Documents.OpenNoRepairDialog"),
                ElementsAre(HasSubstr(R"(PasswordDocument="guess" PasswordTemplate="guess")")));
    ExpectWordGoneWithoutTrace();
}

TEST_F(WordConverter, WordAloneAppliesThePageRangeUnlessLinksAreWanted) {
    const struct {
        long from, to;
        int links;
        const char* arguments;
        std::size_t pages;
    } cases[] = {
        {1, 2, 0, R"(Range=3 From="2" To="3")", 2},
        // Word is given both bounds of a range, even one that is open.
        {2, -1, 0, R"(Range=3 From="3" To="5")", 3},
        {-1, 1, 0, R"(Range=3 From="1" To="2")", 2},
        {0, -1, 0, "Range=0", 5},
        {1, 2, 1, "Range=0", 5},
    };
    for (const auto& row : cases) {
        job.SetPageFrom(row.from);
        job.SetPageTo(row.to);
        job.Set_ConvertHyperlinks(row.links);
        ASSERT_EQ(Print("pages 5"), kConverted);
        EXPECT_THAT(WordCalls("Document.PrintOut Background=true "), ElementsAre(row.arguments));
        EXPECT_THAT(PdfPageTexts(OutputPath()), SizeIs(row.pages));
    }
}

TEST_F(WordConverter, RefusesAPageRangeThatBeginsPastTheEnd) {
    // Counted from 0, of 5 pages: from page 6, and pages 7 to 8.
    const std::pair<long, long> ranges[] = {{5, -1}, {6, 7}};
    for (const auto& [from, to] : ranges) {
        job.SetPageFrom(from);
        job.SetPageTo(to);
        EXPECT_EQ(Print("pages 5"), (Outcome{prnInvalidParameter, prnConversionError})) << from;
        EXPECT_FALSE(Exists(OutputPath()));
        EXPECT_THAT(ReadJournal("printer"), IsEmpty());
        ExpectWordGoneWithoutTrace();
    }
}

TEST_F(WordConverter, ScalesWhenTheMarginsOfAnySectionDoNotFit) {
    const std::string tooLong = "words a\nsection\nsetup PageHeight 1000\nwords b\n";
    ASSERT_EQ(Print(tooLong), kConverted);
    EXPECT_THAT(WordCalls("Document.PrintOut"),
                ElementsAre(EndsWith("PrintZoomPaperWidth=11906 PrintZoomPaperHeight=16838")))
        << "the printer's A4, in twips";

    ASSERT_EQ(Print(tooLong + "fail PageSetup.Gutter"), kConverted);
    EXPECT_THAT(WordCalls("Document.PrintOut"), ElementsAre(EndsWith("Range=0")));

    job.Set_FitInvalidMargins(0);
    ASSERT_EQ(Print(tooLong), kConverted);
    CPrintJob withoutOptions{Product()};
    ASSERT_EQ(Convert(withoutOptions, TestPath(L"a.doc")), kConverted);
    EXPECT_THAT(WordCalls("Document.PrintOut"), ElementsAre(EndsWith("Range=0"), EndsWith("Range=0")));
}

std::string WithoutBlanks(std::string text) {
    std::erase_if(text, [](unsigned char c) { return std::isspace(c); });
    return text;
}

// The letters of each page as the structure file that the printer received places them.
std::vector<std::string> DescribedPageTexts() {
    std::vector<std::string> pages;
    for (const std::string& record : JournalEntries("printer", "side Char ")) {
        unsigned position = 0, code = 0, page = 0;
        if (std::sscanf(record.c_str(), "%u %u 0 %u", &position, &code, &page) != 3 || page == 0) return {record};
        if (pages.size() < page) pages.resize(page);
        if (code > ' ' && code < 0x7F) pages[page - 1] += static_cast<char>(code);
    }
    return pages;
}

TEST_F(WordConverter, TheStructureFileDescribesTheDocumentAsItPrints) {
    const char* revisions = "words \"Kept \"\ndeleted \"gone\\f\"\nwords more";
    const char* contents = R"(field "HYPERLINK http://e.com" Link
words "\r"
field "TOC \\o \\h" ""
updated-field "HYPERLINK \\l \"_Toc1\"" "Part 2" "Part 1"
words "\r\f"
bookmark _Toc1
heading "Heading 1" "" Part)";
    const struct {
        const char* name;
        int printRevisions;
        const char* script;
        std::vector<std::string> pages;
    } cases[] = {
        {"without revisions", 0, revisions, {"Keptmore"}},
        {"with revisions", 1, revisions, {"Keptgone", "more"}},
        {"updated table of contents", 0, contents, {"LinkPart2", "Part"}},
    };
    job.Set_ConvertHyperlinks(1);
    for (const auto& row : cases) {
        job.Set_PrintRevisions(row.printRevisions);
        ASSERT_EQ(Print(row.script), kConverted) << row.name;
        std::vector<std::string> printed = PdfPageTexts(OutputPath());
        std::ranges::transform(printed, printed.begin(), WithoutBlanks);
        EXPECT_EQ(printed, row.pages) << row.name;
        EXPECT_EQ(DescribedPageTexts(), row.pages) << row.name;
    }
}

TEST_F(WordConverter, LinksArePrintedFromTheUpgradedCopyWithTheJobsPageSetup) {
    job.Set_HighQualityModeForGraphics(1);
    job.Set_ConvertHyperlinks(1);
    job.Set_PaperSize(prnMsoPaperA5);
    for (const int tempCopy : {1, 0}) {
        job.SetMakeTempCopyOfInput(tempCopy);
        ASSERT_EQ(Print("compatibility 11"), kConverted);
        EXPECT_THAT(WordCalls("Document.SaveAs2 "),
                    ElementsAre(EndsWith("FileFormat=12 AddToRecentFiles=false CompatibilityMode=14")));
        EXPECT_THAT(WordCalls("Documents.OpenNoRepairDialog"), ElementsAre(HasSubstr(".doc\"")));
        EXPECT_THAT(WordCalls("PageSetup.PaperSize = "), ElementsAre("9"));
        EXPECT_THAT(JournalEntries("printer", "document "), ElementsAre(EndsWith(".docx")));
        EXPECT_TRUE(Exists(TestPath(L"a.doc")));
        ExpectWordGoneWithoutTrace();

        EXPECT_EQ(Print("compatibility 11\nfail Document.SaveAs2"), kConverted);
        ExpectWordGoneWithoutTrace();
    }
}

TEST_F(WordConverter, LeavesAWordThatHoldsAnotherDocumentRunning) {
    ScriptHost(kWordHost, "other-document");
    ASSERT_EQ(Print(), kConverted);
    EXPECT_THAT(WordCalls("Document.Close"), SizeIs(1));
    EXPECT_THAT(WordCalls("Application.Quit"), IsEmpty());
    EXPECT_EQ(CountProcesses(Wide(kWordHost)), 1);
}

TEST_F(WordConverter, AnswersMarginWarningsAndClosesRepairDialogs) {
    job.Set_OpenAndRepair(1);
    ASSERT_EQ(Print("repair-dialog \"bosa_sdm_Microsoft Office Word 11.0\"\nmargin-warning\n"
                    "margin-warning \"Your margins are pretty small. Print?\" \"Microsoft Office Word\""),
              kConverted);
    EXPECT_THAT(WordCalls("dialog-closed "), ElementsAre("Show Repairs"));
    EXPECT_THAT(WordCalls("dialog-answered "), ElementsAre("yes", "yes"));
}

TEST_F(WordConverter, AnswersNoMarginWarningOfAnotherProgram) {
    const HANDLE go = CreateEventW(nullptr, TRUE, FALSE, L"go");
    auto outcome = std::async(std::launch::async, [&] { return Print("await after-init go"); });
    ASSERT_TRUE(WaitForJournal("printer", "event PrintInit"));

    auto answer = std::async(std::launch::async, [] {
        return MessageBoxW(nullptr,
                           L"The margins of section 1 are set outside the printable area of the page.  Do you "
                           L"want to continue?",
                           L"Microsoft Word", MB_YESNO);
    });
    // Once the box is active, the hook has had its say.
    HWND box = nullptr;
    EXPECT_TRUE(WaitUntil([&] {
        box = FindWindowW(L"#32770", L"Microsoft Word");
        return (box && GetForegroundWindow() == box) ||
               answer.wait_for(std::chrono::seconds{0}) == std::future_status::ready;
    }));
    SetEvent(go);
    EXPECT_EQ(outcome.get(), kConverted);
    PostMessageW(box, WM_COMMAND, IDNO, 0);
    EXPECT_EQ(answer.get(), IDNO);
}

TEST_F(WordConverter, SelectsThePdfPrinterWhenTheDefaultsNameBeginsWithItsName) {
    std::wstring name = kPdfPrinter + L" Pro";
    wchar_t port[] = L"FILE:", driver[] = L"Ornivex PDF Driver", processor[] = L"WinPrint", dataType[] = L"RAW";
    PRINTER_INFO_2W printer{};
    printer.pPrinterName = name.data();
    printer.pPortName = port;
    printer.pDriverName = driver;
    printer.pPrintProcessor = processor;
    printer.pDatatype = dataType;
    const HANDLE added = AddPrinterW(nullptr, 2, reinterpret_cast<BYTE*>(&printer));
    ASSERT_TRUE(added && ClosePrinter(added) && SetDefaultPrinterW(name.c_str()));

    job.SetInitializationTimeout(kShortTimeoutMs);
    ASSERT_EQ(Print(), kConverted);
    EXPECT_THAT(WordCalls("WordBasic.FilePrintSetup "),
                ElementsAre("Printer=\"Ornivex SDK 7\" DoNotSetAsSysDefault=1"));
    EXPECT_EQ(DefaultPrinter(), name);
}

TEST_F(WordConverter, KeepsThePdfPrinterThatItFoundAsTheDefault) {
    // As while a job of another route borrows the default printer, and gives it back before Word prints.
    ASSERT_TRUE(SetDefaultPrinterW(kPdfPrinter.c_str()));
    const HANDLE givenBack = CreateEventW(nullptr, TRUE, FALSE, L"given-back");
    job.SetInitializationTimeout(kShortTimeoutMs);
    auto printing = std::async(std::launch::async, [&] { return Print("await Document.PrintOut given-back"); });
    ASSERT_TRUE(WaitForJournal(kWordHost, "Document.PrintOut"));
    ASSERT_TRUE(SetDefaultPrinterW(kOtherPrinter.c_str()));
    SetEvent(givenBack);
    EXPECT_EQ(printing.get(), kConverted);
    CloseHandle(givenBack);
}

TEST_F(WordConverter, AnswersNoOtherQuestion) {
    job.SetInitializationTimeout(kShortTimeoutMs);
    EXPECT_EQ(Print("margin-warning \"Delete everything?\""), FailedWith(-17));
    EXPECT_THAT(WordCalls("dialog-shown "), SizeIs(1));
    EXPECT_THAT(WordCalls("dialog-answered yes"), IsEmpty());
    ExpectWordGoneWithoutTrace();
}

TEST_F(WordConverter, EndsAWordThatWillNotCloseOrQuit) {
    for (const char* script : {"fail Document.Close\ndelay end 60000", "fail Application.Quit"}) {
        EXPECT_EQ(Print(script), kConverted) << script;
        ExpectWordGoneWithoutTrace();
    }
}

TEST_F(WordConverter, GivesTheTimeoutsCodeForAnOpenThatHangs) {
    job.SetInitializationTimeout(kShortTimeoutMs);
    EXPECT_EQ(Print("hang Documents.OpenNoRepairDialog"), FailedWith(-17));
    ExpectWordGoneWithoutTrace();
}

TEST_F(WordConverter, EndsAWordThatHangsAfterPrinting) {
    job.SetInitializationTimeout(kShortTimeoutMs);
    EXPECT_EQ(Print("hang Document.Close"), kConverted);
    EXPECT_THAT(WordCalls("Document.Close"), SizeIs(1));
    ExpectWordGoneWithoutTrace();
}

TEST_F(WordConverter, TheExtractionHasATimeoutOfItsOwn) {
    job.Set_ConvertHyperlinks(1);
    job.Set_AddInTimeout(500);
    EXPECT_EQ(Print("hang Range.Select"), FailedWith(-70));
    ExpectWordGoneWithoutTrace();
}

TEST_F(WordConverter, TheExtractionNeitherUsesUpNorLiftsTheInitializationTimeout) {
    job.Set_ConvertHyperlinks(1);
    job.Set_AddInTimeout(0);
    job.SetInitializationTimeout(kShortTimeoutMs);
    EXPECT_EQ(Print("delay Range.Select#1 " + std::to_string(kShortTimeoutMs) + "\nhang Document.PrintOut"),
              FailedWith(-17));
    EXPECT_THAT(WordCalls("Document.PrintOut"), SizeIs(1));
    ExpectWordGoneWithoutTrace();
}

TEST_F(WordConverter, ReportsAnInputThatCannotBeCopied) {
    const std::wstring input = WriteDocument(L"a.doc");
    // Locked only once the job has seen that it can be read.
    const HANDLE locked = CreateEventW(nullptr, TRUE, FALSE, L"locked");
    ScriptHost(kWordHost, "await WordBasic.FilePrintSetup locked");
    HANDLE file = nullptr;
    std::jthread locker{[&] {
        WaitForJournal(kWordHost, "WordBasic.FilePrintSetup");
        file = CreateFileW(input.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
        SetEvent(locked);
    }};
    EXPECT_EQ(Convert(job, input), FailedWith(-49));
    locker.join();
    CloseHandle(file);
    CloseHandle(locked);
    ExpectWordGoneWithoutTrace();
}

struct OpenCall {
    const char* name;
    const char* method;
    const char* readOnly;
    const char* repair;
};

class WordVersion : public WordConverter, public WithParamInterface<OpenCall> {};

TEST_P(WordVersion, GetsTheOpenCallThatItKnows) {
    const OpenCall& call = GetParam();
    ScriptHost(kWordHost, std::string{"version "} + call.name);
    job.Set_ReadOnly(1);
    job.Set_OpenAndRepair(1);
    job.Set_ConvertBookmarks(1);
    job.Set_HighQualityModeForGraphics(1);
    ASSERT_EQ(Print(), kConverted);

    const std::string password = "=\"&%=rmq=%&\"";
    const std::string arguments = std::string{"ConfirmConversions=false ReadOnly="} + call.readOnly +
                                  " AddToRecentFiles=false PasswordDocument" + password + " PasswordTemplate" +
                                  password + " Revert=false WritePasswordDocument" + password +
                                  " WritePasswordTemplate" + password + call.repair;
    EXPECT_THAT(WordCalls(std::string{"Documents."} + call.method + ' '), ElementsAre(EndsWith(arguments)));
    EXPECT_THAT(WordCalls("refused"), IsEmpty());
    EXPECT_THAT(WordCalls("Document.SaveAs2"), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, WordVersion,
                         Values(OpenCall{"9", "Open", "false", ""},
                                OpenCall{"10", "Open", "false", " OpenAndRepair=true"},
                                OpenCall{"11", "Open", "true", " OpenAndRepair=true"},
                                OpenCall{"12", "OpenNoRepairDialog", "true", " OpenAndRepair=true"},
                                OpenCall{"13", "OpenNoRepairDialog", "true", " OpenAndRepair=true"},
                                OpenCall{"14", "OpenNoRepairDialog", "true", " OpenAndRepair=true"},
                                OpenCall{"15", "OpenNoRepairDialog", "true", " OpenAndRepair=true"},
                                OpenCall{"16", "OpenNoRepairDialog", "true", " OpenAndRepair=true"}),
                         kByName);

struct FailedStep {
    const char* name;
    const char* script;
    int result;
};

class WordStep : public WordConverter, public WithParamInterface<FailedStep> {};

TEST_P(WordStep, FailsWithItsOwnCodeAndLeavesNothingBehind) {
    job.Set_ConvertHyperlinks(1);
    job.Set_MarginLeft(1);
    const std::string script = GetParam().script;
    const bool inDocument = script.starts_with("password") || script.starts_with("unreadable");
    ScriptHost(kWordHost, script);
    EXPECT_EQ(Print(inDocument ? script : ""), FailedWith(GetParam().result));
    EXPECT_FALSE(Exists(OutputPath()));
    ExpectWordGoneWithoutTrace();
}

const FailedStep kFailedSteps[] = {
    {"Start", "exit start 1", -36},
    {"Version", "fail Application.Version", -36},
    {"Owner", "no-window", -82},
    {"Settings", "fail Application.DisplayAlerts", -50},
    {"Printer", "fail WordBasic.FilePrintSetup", -38},
    {"PrinterNotTaken", "keep-printer", -38},
    {"Open", "unreadable", -37},
    {"OpenInWord97", "version 8", -37},
    {"Password", "password secret", -53},
    {"PasswordInWCode", "password secret\nerrors wcode", -53},
    {"PageSetup", "fail PageSetup.LeftMargin=", -51},
    {"Extraction", "fail Range.Words", -69},
    {"Print", "fail Document.PrintOut", -35},
};

INSTANTIATE_TEST_SUITE_P(, WordStep, ValuesIn(kFailedSteps), kByName);

}  // namespace
}  // namespace zav::ornivex::printer::test
