#include "support/jobs.h"
#include "support/pdf.h"

namespace zav::ornivex::printer::test {
namespace {

using namespace testing;

constexpr const char* kSoffice = "soffice.exe";
constexpr const char* kHelper = "zavprnooo.exe";
const std::wstring kInstallation = L"C:\\Program Files\\Office Suite\\";
const std::wstring kServerKey = L"Software\\Classes\\CLSID\\{82154420-0FBF-11d4-8313-005004526AB4}\\LocalServer32";

COpenOfficePrintJob UnpooledJob() {
    COpenOfficePrintJob job{Product()};
    job.Set_ProcessPooling(0);
    return job;
}

void ExpectSuiteGone() {
    ExpectNothingLeftBehind(Wide(kSoffice));
    EXPECT_EQ(CountProcesses(Wide(kHelper)), 0);
}

TEST(OfficeSuite, ExportsARealDocumentFromAPooledProcessThatInheritsNothing) {
    HANDLE readEnd, writeEnd;
    SECURITY_ATTRIBUTES inheritable{sizeof inheritable, nullptr, TRUE};
    ASSERT_TRUE(CreatePipe(&readEnd, &writeEnd, &inheritable, 0));

    COpenOfficePrintJob job{Product()};
    job.SetInitializationTimeout(0);
    ASSERT_EQ(Convert(job, WriteTestFile(L"letter.rtf", R"({\rtf1 Dear reader})")), kConverted);
    EXPECT_THAT(PdfPageTexts(OutputPath()), ElementsAre("Dear reader"));
    EXPECT_THAT(JournalEntries("rurivuver.dll", "access "), ElementsAre("office-suite"));
    EXPECT_THAT(JournalEntries("rurivuver.dll", "source "), ElementsAre("(null)"));
    EXPECT_THAT(JournalEntries(kSoffice, "environment "), Each(Not(HasSubstr("Office Suite"))));
    EXPECT_THAT(ListFolder(WorkingFolder()), IsEmpty());

    ASSERT_EQ(CountProcesses(Wide(kSoffice)), 1);
    CloseHandle(writeEnd);
    EXPECT_FALSE(PeekNamedPipe(readEnd, nullptr, 0, nullptr, nullptr, nullptr)) << "soffice holds the other end";
}

TEST(OfficeSuite, RunsAPrivateProcessInTheSuitesEnvironment) {
    SetRegistryText(HKEY_LOCAL_MACHINE, kServerKey, nullptr, kInstallation + L"program\\soffice.exe -nodefault");
    for (const wchar_t* folder : {L"URE", L"URE\\misc", L"Basis", L"Basis\\program"})
        CreateDirectoryW((kInstallation + folder).c_str(), nullptr);
    for (const wchar_t* file : {L"URE\\misc\\types.rdb", L"Basis\\program\\offapi.rdb"})
        standin::WriteWholeFile(kInstallation + file, "");
    SetEnvironmentVariableW(L"PATH", LR"(C:\windows; c:\program files\office suite\ure\BIN )");

    CPrintJob job{Product()};
    job.SetMakeTempCopyOfInput(0);
    const std::wstring document = WriteDocument(L"a letter.odt");
    ASSERT_EQ(Convert(job, document), kConverted);

    const std::vector<std::string> arguments = JournalEntries(kHelper, "argument ");
    ASSERT_THAT(arguments, ElementsAre("/i", Utf8(document), "/o", Utf8(OutputPath()), "/p",
                                       AllOf(StartsWith("zavooo"), SizeIs(42)), "/s", _));
    EXPECT_THAT(
        JournalEntries(kSoffice, "command-line "),
        ElementsAre(R"("C:\Program Files\Office Suite\program\soffice.exe" -accept=pipe,name=)" + arguments[5] +
                    ";urp; -headless -nocrashreport -nodefault -nofirststartwizard -nolockcheck -nologo -norestore"));
    EXPECT_THAT(
        JournalEntries(kSoffice, "environment "),
        ElementsAre(R"(PATH=C:\windows; c:\program files\office suite\ure\BIN ;C:\Program Files\Office Suite\program)",
                    "UNO_TYPES=file:///C:/Program%20Files/Office%20Suite/URE/misc/types.rdb "
                    "file:///C:/Program%20Files/Office%20Suite/Basis/program/offapi.rdb"));
    ExpectSuiteGone();
}

TEST(OfficeSuite, HandsRangeSettingsAndOptionsToTheHelper) {
    const std::wstring document = WriteDocument(L"report.odt", "pages 4");
    COpenOfficePrintJob job{Product()};
    CPDFSetting& setting = *job.GetSetting();
    setting.Set_ImageDownsizing(0);
    setting.Set_ImageCompression(prnImageCompressJpeg);
    setting.Set_ImageDownsizeResolution(600);
    setting.Set_ViewerPanel(prnViewerPanelFullScreen);
    setting.Set_ViewerHideToolBar(1);
    job.Set_ConvertFormFields(1);
    job.Set_ConvertNotes(1);
    ASSERT_EQ(Convert(job, document), kConverted);

    job.SetInitializationTimeout(0);
    job.SetPageFrom(1);
    job.SetPageTo(2);
    setting.Set_ImageDownsizing(1);
    setting.Set_ImageCompression(prnImageCompressLossless);
    setting.Set_ImageDownsizeResolution(76);
    setting.Set_StandardPdfAConformance(prnPdfA1a);
    setting.Set_ViewerPanel(prnViewerPanelThumbnails);
    setting.Set_ViewerMagnification(prnViewerMagnifyFitPage);
    setting.Set_ViewerPageLayout(prnViewerLayoutContinuousFacing);
    setting.Set_ViewerHideMenuBar(1);
    job.Set_ProduceDocStructureTags(256);
    job.Set_ConvertBookmarks(1);
    job.Set_ConvertNotes(0);
    job.Set_SkipEmptyPages(1);
    ASSERT_EQ(Convert(job, document), kConverted);
    EXPECT_THAT(PdfPageTexts(OutputPath()), ElementsAre("Test page 2", "Test page 3"));
    EXPECT_THAT(
        JournalEntries(kHelper, "block "),
        ElementsAre(
            "timeout=60000 range=0 first=0 last=0 lossless=0 quality=85 downsize=0 dpi=600 pdfa=0 tags=0 "
            "forms=1 one=1 zero=0 bookmarks=0 notes=1 skip=0 panel=0 zoom=0 layout=0 menu=0 tools=1 controls=0",
            "timeout=0 range=1 first=2 last=3 lossless=1 quality=85 downsize=1 dpi=150 pdfa=1 tags=1 "
            "forms=1 one=1 zero=0 bookmarks=1 notes=0 skip=1 panel=2 zoom=1 layout=3 menu=1 tools=1 controls=0"));
}

TEST(OfficeSuite, FailsWithTheCodeOfTheStep) {
    COpenOfficePrintJob job = UnpooledJob();
    const auto expectFailure = [&](const std::wstring& input, int result) {
        EXPECT_EQ(Convert(job, input), FailedWith(result)) << Utf8(input);
        ExpectSuiteGone();
    };
    expectFailure(WriteDocument(L"unreadable.odt", "unreadable"), -4);
    expectFailure(WriteDocument(L"crashing.odt", "crash written"), -4);
    EXPECT_THAT(ReadJournal("rurivuver.dll"), IsEmpty());
    expectFailure(L"http://host/not-a-file.odt", -49);

    const std::wstring sound = WriteDocument(L"sound.odt");
    ScriptHost("rurivuver.dll", "fail OOo");
    expectFailure(sound, -4);
    DeleteFileW((kProgramFolder + Wide(kHelper)).c_str());
    expectFailure(sound, -4);
    RegDeleteKeyW(HKEY_LOCAL_MACHINE, kServerKey.c_str());
    expectFailure(sound, -36);
    job.Set_ProcessPooling(1);
    expectFailure(sound, -36);
}

TEST(OfficeSuite, ThatHangsIsStoppedAndNotReturnedToThePool) {
    COpenOfficePrintJob job{Product()};
    job.SetFileConversionTimeout(2000);
    EXPECT_EQ(Convert(job, WriteDocument(L"stuck.odt", "hang open")), FailedWith(-19));
    ExpectSuiteGone();

    // With `soffice` gone, the helper has no more than the initialization time-out to find another.
    ScriptHost(kHelper, "hang start");
    ScriptHost(kSoffice, "crash start");
    job.SetFileConversionTimeout(0);
    job.SetInitializationTimeout(1000);
    EXPECT_EQ(Convert(job, WriteDocument(L"sound.odt")), FailedWith(-4));
    ExpectSuiteGone();
}

TEST(OfficeSuite, ExportsForAClientThroughARunningProcess) {
    const std::wstring document = WriteDocument(L"letter.odt");
    COpenOfficePrintJob job{Product()};
    ASSERT_EQ(Convert(job, document), kConverted);
    const std::wstring pipe = Wide(JournalEntries(kHelper, "argument ").at(5));

    const std::wstring output = TestPath(L"direct.pdf");
    CConversionInfo request{L"", L"", L"", 0, 0, 0, Product(), -1, -1};
    prnConversionResult result = prnConversionUnknownError;
    // Also a client that only exports sees to what an exited one left.
    LeaveAbandonedJobFolder();
    OpenOfficeExportDocument(document, output, pipe, &request, job.GetSetting(), nullptr, L"", result);
    EXPECT_EQ(result, prnConversionSuccess);
    EXPECT_THAT(PdfPageTexts(output), ElementsAre("Test page 1"));
    EXPECT_TRUE(WaitUntil([] { return ListFolder(WorkingFolder()).empty(); }));

    request.SetFileConversionTimeout(500);
    OpenOfficeExportDocument(document, output, L"nobody listens", &request, job.GetSetting(), nullptr, L"", result);
    EXPECT_EQ(result, prnConversionFileTimeout);
    EXPECT_EQ(CountProcesses(Wide(kHelper)), 0);
}

}  // namespace
}  // namespace zav::ornivex::printer::test
