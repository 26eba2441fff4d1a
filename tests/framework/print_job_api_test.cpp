#include <objbase.h>

#include "support/jobs.h"

namespace zav::ornivex::printer::test {
namespace {

TEST(PrintJob, InputsAreClassifiedByFormExtensionAndPreference) {
    CoInitialize(nullptr);
    const auto instruction = [](const std::string& progId) { return "<?mso-application progid=\"" + progId + "\"?>"; };
    const auto xml = [&](const wchar_t* name, const std::string& progId, const std::string& body = "<a/>") {
        return WriteTestFile(name, "<?xml version=\"1.0\"?>" + instruction(progId) + body);
    };
    SetRegistryText(HKEY_CLASSES_ROOT, L".sheet", nullptr, L"sheetfile");
    SetRegistryText(HKEY_CLASSES_ROOT, L"sheetfile\\shell\\open\\command", nullptr, L"C:\\Office\\EXCEL.EXE \"%1\"");

    // The route by default, then under the preferences XPS, native and OpenOffice with the browsers 1, 2 and 0.
    const std::pair<std::wstring, std::array<int, 4>> cases[] = {
        {L"C:\\a\\REPORT.DOCX", {8, 10, 10, 13}},
        {L"notes.txt", {8, 10, 10, 13}},
        {L"file:///C:/a.b/book.xlsx", {1, 15, 15, 13}},
        {L"show.pps", {5, 16, 16, 13}},
        {L"plan.vsdx", {7, 18, 18, 7}},
        {L"flyer.pub", {6, 17, 17, 6}},
        {L"https://example.org/a.docx", {3, 9, 20, 3}},
        {L"page.xhtml", {3, 9, 20, 3}},
        {L"scan.tiff", {4, 4, 4, 4}},
        {L"a.xps", {12, 12, 12, 12}},
        {L"a.sxd", {13, 13, 13, 13}},
        {L"a.msg", {14, 14, 14, 14}},
        {L"a.chm", {19, 19, 19, 19}},
        {L"a.wpd", {2, 2, 2, 2}},
        {L"not a://url.doc", {2, 2, 2, 2}},
        {L"C:\\a.b\\name", {0, 0, 0, 0}},
        {L"name.", {0, 0, 0, 0}},
        {L".doc", {0, 0, 0, 0}},
        {L"C:\\a\\.doc", {0, 0, 0, 0}},
        {L"C:\\a\\.x.doc", {8, 10, 10, 13}},
        {xml(L"word.xml", "Word.Document"), {8, 10, 10, 13}},
        {xml(L"excel.xml", "Excel.Sheet"), {1, 15, 15, 13}},
        {xml(L"form.xml", "InfoPath.Document"), {2, 2, 2, 2}},
        {WriteTestFile(L"plain.xml", "<a>Word.Document</a>"), {3, 9, 20, 3}},
        {WriteTestFile(L"broken.xml", "<a"), {3, 9, 20, 3}},
        // Only the prolog is read, without a document type: one would make a file read others or grow without bound.
        {xml(L"damaged later.xml", "Word.Document", "<a>" + std::string(1 << 20, 'x') + "</b>"), {8, 10, 10, 13}},
        {WriteTestFile(L"typed.xml", "<!DOCTYPE a [<!ENTITY e 'x'>]>" + instruction("Word.Document") + "<a>&e;</a>"),
         {3, 9, 20, 3}},
        {WriteTestFile(L"late.xml",
                       "<!--" + std::string(64 << 10, 'c') + "-->" + instruction("Word.Document") + "<a/>"),
         {3, 9, 20, 3}},
        {WriteTestFile(L"a.sheet", ""), {1, 15, 15, 13}},
        {WriteTestFile(L"a.unheard", ""), {2, 2, 2, 2}},
    };
    CPrintJob job{Product()};
    for (const auto& [input, routes] : cases) {
        SCOPED_TRACE(Utf8(input));
        EXPECT_EQ(CPrintJob::GetPrintJobType(input.c_str()), routes[0]);
        for (int preference = 0; preference < 4; ++preference) {
            job.SetOfficePreference(prnOfficePreference{preference});
            job.SetWebBrowserPreference(prnWebBrowserPreference{preference % 3});
            EXPECT_EQ(job.GetTypeOfConverter(input.c_str()), routes[preference]);
        }
    }
}

// As Office 2003 writes its XML, with text in the encoding's own bytes ahead of the instruction and in the body.
std::string OfficeXml(const std::string& encoding, const std::string& text, const std::string& progId,
                      const std::string& beforeInstruction = "") {
    return "<?xml version=\"1.0\" encoding=\"" + encoding + "\" standalone=\"yes\"?>\r\n<!-- " + text + " -->\r\n" +
           beforeInstruction + "<?mso-application progid=\"" + progId + "\"?>\r\n<w:doc><w:t>" + text +
           "</w:t></w:doc>";
}

// Each byte taken as a character of ISO-8859-1.
std::string Utf16BigEndian(const std::string& latin1) {
    std::string bytes = "\xFE\xFF";
    for (const char byte : latin1) bytes += {'\0', byte};
    return bytes;
}

TEST(PrintJob, OfficeXmlIsKnownInEncodingsThatTheXmlReaderCannotDecode) {
    const std::string shiftJis = "\x95\x5C\x8E\xA6";  // Its second byte is a backslash in ASCII.
    const std::string cut = OfficeXml("Shift_JIS", shiftJis, "Word.Document");
    const std::tuple<const char*, std::string, prnPrintJobType> cases[] = {
        {"Shift_JIS", OfficeXml("Shift_JIS", shiftJis, "Word.Document"), prnJobWord},
        {"GB2312", OfficeXml("GB2312", "\xD6\xD0\xCE\xC4", "Excel.Sheet"), prnJobExcel},
        {"Big5", OfficeXml("Big5", "\xB3\x5C\xA5\x5C\xBB\x5C", "Word.Document"), prnJobWord},
        {"EUC-KR", OfficeXml("EUC-KR", "\xC7\xD1\xB1\xB9\xBE\xEE", "Excel.Sheet"), prnJobExcel},
        {"ISO-8859-1", OfficeXml("ISO-8859-1", "caf\xE9", "Word.Document"), prnJobWord},
        {"UTF-16 BE", Utf16BigEndian(OfficeXml("UTF-16", "caf\xE9", "Excel.Sheet")), prnJobExcel},
        // The rules of the prolog hold in these encodings too.
        {"after the root", OfficeXml("Shift_JIS", shiftJis, "Word.Document", "<w:doc/>"), prnJobIE},
        {"document type", OfficeXml("Shift_JIS", shiftJis, "Word.Document", "<!DOCTYPE w:doc>"), prnJobIE},
        {"past 64 KB",
         OfficeXml("Shift_JIS", shiftJis, "Word.Document", "<!--" + std::string(64 << 10, '\x95') + "-->"), prnJobIE},
        {"in a comment", OfficeXml("Shift_JIS", shiftJis, "Word.Document", "<!-- "), prnJobIE},
        {"text ahead", OfficeXml("Shift_JIS", shiftJis, "Word.Document", shiftJis), prnJobIE},
        {"longer name",
         OfficeXml("Shift_JIS", shiftJis, "Word.Document", "<?mso-applications progid=\"Excel.Sheet\"?>"), prnJobWord},
        {"cut short", cut.substr(0, cut.find("?>\r\n<w:doc")), prnJobIE},
        // What the reader decodes but refuses stays refused.
        {"decoded, malformed", "<?xml version=\"1.0\"?><!-- a -- b --><?mso-application progid=\"Word.Document\"?><a/>",
         prnJobIE},
    };
    for (const auto& [what, bytes, route] : cases) {
        SCOPED_TRACE(what);
        EXPECT_EQ(CPrintJob::GetPrintJobType(WriteTestFile(L"office 2003.xml", bytes).c_str()), route);
    }
}

TEST(PrintJob, OptionsAreCheckedAndACopySharesNothing) {
    CPrintJob job{Product()};
    for (const auto set : {&CPrintJob::SetInitializationTimeout, &CPrintJob::SetPageConversionTimeout,
                           &CPrintJob::SetFileConversionTimeout}) {
        EXPECT_EQ(ThrownCode([&] { (job.*set)(-1); }), prnInvalidParameter);
    }
    EXPECT_EQ(job.GetFileConversionTimeout(), 300'000);

    job.SetBannerMessage(std::wstring(600, L'b').c_str());
    job.GetSetting()->Set_ImageQuality(33);
    CPrintJob copy{job};
    job.SetBannerMessage(L"changed");
    job.GetSetting()->Set_ImageQuality(44);
    EXPECT_EQ(copy.GetBannerMessage(), std::wstring(511, L'b'));
    EXPECT_EQ(copy.GetSetting()->Get_ImageQuality(), 33);

    copy = job;
    EXPECT_NE(copy.GetSetting(), job.GetSetting());
    EXPECT_EQ(copy.GetSetting()->Get_ImageQuality(), 44);
}

TEST(PrintJob, TemporaryNamesLieInTheWorkingFolderAndAreCutToTheBuffer) {
    wchar_t name[MAX_PATH];
    EXPECT_TRUE(CPrintJob::GenerateGuidTempFileName(L".pdf", name, MAX_PATH));
    EXPECT_THAT(Utf8(name), testing::AllOf(testing::StartsWith(Utf8(WorkingFolder())), testing::EndsWith(".pdf"),
                                           testing::SizeIs(WorkingFolder().size() + 40)));
    EXPECT_EQ(CPrintJob::GenerateTempFileName(name, 0), 0u);
    EXPECT_THAT(ListFolder(WorkingFolder()), testing::IsEmpty());

    EXPECT_NE(CPrintJob::GenerateTempFileName(name, 10), 0u);
    EXPECT_EQ(name, WorkingFolder().substr(0, 9));
    ASSERT_EQ(ListFolder(WorkingFolder()).size(), 1u);
    EXPECT_THAT(Utf8(ListFolder(WorkingFolder())[0]), testing::StartsWith("ONX"));
}

TEST(ConversionInfo, FlattensWhatFitsAndRefusesWhatDoesNot) {
    const std::wstring longest(259, L'x');
    CConversionInfo request{longest.c_str(), L"out", nullptr, 1, 2, 3, Product(), 4, 5};
    EXPECT_EQ(request.GetDriverHint(), nullptr);
    std::uint8_t options[] = {7, 8, 9};
    request.SetCustomInfo(options, sizeof options);

    FlatConversionInfo flat;
    std::vector<std::uint8_t> customBytes;
    request.Flatten(&flat, customBytes);
    EXPECT_EQ(flat.inputFile, longest);
    EXPECT_STREQ(flat.driverHint, L"");
    EXPECT_EQ(flat.productInfo.printerName, kPdfPrinter);
    const auto word = [&](std::size_t offset) {
        return *reinterpret_cast<const int*>(reinterpret_cast<const char*>(&flat) + offset);
    };
    EXPECT_THAT(
        (std::array{word(0), word(1568), word(1572), word(1576), word(8312), word(8316), word(8320), word(8328)}),
        testing::ElementsAre(8332, 1, 2, 3, 4, 5, 3, 1));
    EXPECT_THAT(customBytes, testing::ElementsAre(7, 8, 9));

    CConversionInfo copy{request};
    copy.SetOutputFile((longest + L'x').c_str());
    EXPECT_EQ(ThrownCode([&] { copy.Flatten(&flat, customBytes); }), prnInvalidParameter);
    EXPECT_STREQ(request.GetOutputFile(), L"out");
}

}  // namespace
}  // namespace zav::ornivex::printer::test
