// The stand-ins that every route's tests lean on, tried without the library.
#include <product_keys.h>
#include <windows.h>

#include <shellapi.h>

#include <future>

#include "printer/exchange_file.h"
#include "printer/printer_side.h"
#include "printer/settings.h"
#include "support/bare_receiver.h"
#include "support/pdf.h"
#include "support/testing.h"

namespace zav::ornivex::printer::test {
namespace {

using namespace testing;
using standin::Block;
using standin::Script;
namespace job_record = standin::job_record;

int PrintScript(const std::string& text) {
    ClearJournal("printer");
    const Script script{text};
    return standin::Print({standin::kPrinterName, L"report.doc", standin::ScriptPages(script), script});
}

int Execute(const wchar_t* verb, const std::wstring& file, const std::wstring& parameters) {
    SHELLEXECUTEINFOW info{
        sizeof info, SEE_MASK_NOCLOSEPROCESS | SEE_MASK_FLAG_NO_UI, nullptr, verb, file.c_str(), parameters.c_str()};
    EXPECT_TRUE(ShellExecuteExW(&info));
    DWORD code = STILL_ACTIVE;
    WaitUntil([&] { return !GetExitCodeProcess(info.hProcess, &code) || code != STILL_ACTIVE; });
    CloseHandle(info.hProcess);
    return static_cast<int>(code);
}

TEST(StandInPrinter, FollowsTheRecordThatTheReceiverLeaves) {
    BareReceiver receiver;
    const std::wstring sideFile = TestPath(L"side.links");
    receiver.changeRecord = [&](Block& record) {
        record.Set(job_record::kPageFrom, 1);
        record.Set(job_record::kPageTo, 2);
        record.Set(job_record::kDriverHint, sideFile);
    };
    Block secured = standin::settings::Defaults();
    standin::settings::Choose(secured, "security-flags", "0x4000000");
    standin::settings::Choose(secured, "user-password", "open sesame");

    for (const char* encryption : {"0", "1"}) {
        standin::settings::Choose(secured, "encryption", encryption);
        standin::settings::WriteStore(secured);
        WriteTestFile(L"side.links", "first\r\nsecond \r\n");
        ASSERT_EQ(PrintScript("pages 4\ntext \"(Größe)\"\nupdate"), 0);

        EXPECT_THAT(JournalEntries("printer", "event "),
                    ElementsAre("PrintInit", "PrintUpdate", "PrintStart", "PageStart 2", "PageStart 3", "PrintEnd 0"));
        EXPECT_THAT(JournalEntries("printer", "side "), ElementsAre("first", "second "));
        EXPECT_TRUE(IsEncryptedPdf(receiver.output));
        EXPECT_THAT(PdfPageTexts(receiver.output, "open sesame"), ElementsAre("(Größe) page 2", "(Größe) page 3"));
        EXPECT_FALSE(Exists(sideFile));
        EXPECT_THAT(ListFolder(ExchangeFolder()), IsEmpty());
    }
}

TEST(StandInPrinter, WritesNothingForAJobThatFails) {
    EXPECT_EQ(PrintScript(""), -4);

    BareReceiver receiver;
    // Only the windows in the record hear of the end, and one that refuses at once has not entered its own.
    for (const auto& [event, ends] : {std::pair{L"PrintInit", 0}, {L"PrintStart", 1}, {L"PageStart", 1}}) {
        receiver.refusedEvent = event;
        EXPECT_EQ(PrintScript(""), -3);
        EXPECT_THAT(ReadJournal("printer"), Contains("answer PrintEnd 0").Times(ends));
    }
    receiver.refusedEvent.clear();
    EXPECT_EQ(PrintScript("end-code -49"), -49);
    EXPECT_FALSE(Exists(receiver.output));

    receiver.output = L"C:\\no such folder\\out.pdf";
    EXPECT_EQ(PrintScript(""), -20);
    receiver.output.clear();
    EXPECT_EQ(PrintScript(""), -5);
}

TEST(StandInPrinter, TurnsToThePipeWhenItFindsNoWindow) {
    const BareReceiver unreachable;
    const HANDLE pipe = CreateNamedPipeW(L"\\\\.\\pipe\\ZAVOrnivex7_bcast1", PIPE_ACCESS_DUPLEX,
                                         PIPE_TYPE_MESSAGE | PIPE_READMODE_MESSAGE, 1, 20, 20, 0, nullptr);
    auto job = std::async(std::launch::async, PrintScript, "other-desktop\nother-account");

    std::int32_t request[5]{};
    const std::int64_t refusal = 0x130;
    DWORD size = 0;
    ConnectNamedPipe(pipe, nullptr);
    EXPECT_TRUE(ReadFile(pipe, request, sizeof request, &size, nullptr));
    EXPECT_THAT(request, ElementsAre(0xE70001, Gt(0), 0, 0, 0));
    EXPECT_THAT(ListFolder(L"C:\\windows\\temp\\Zavitek\\Quillharbor7"), SizeIs(1));
    WriteFile(pipe, &refusal, sizeof refusal, &size, nullptr);
    FlushFileBuffers(pipe);
    DisconnectNamedPipe(pipe);
    // Having refused, the receiver has not asked for the job's later events over the pipe.
    EXPECT_EQ(job.get(), -3);
    CloseHandle(pipe);
}

TEST(StandInPrinter, IsReachedByTheHelpersAndTheShell) {
    const BareReceiver receiver;
    const auto helper = [](const wchar_t* name, const std::wstring& input) {
        return Execute(L"open", kProgramFolder + name, L"/i \"" + input + L"\" /s C:\\job.links /p \"Ornivex SDK 7\"");
    };
    EXPECT_EQ(helper(L"ZAVPRNIM.EXE", WriteTestFile(L"a b.pbm", "P1 2 2 0 1 1 0\n")), 0);
    EXPECT_TRUE(IsValidPdf(receiver.output));
    EXPECT_EQ(helper(L"Marvok.exe", WriteTestFile(L"real.doc", "{\\rtf1 Real words}")), 0);
    EXPECT_THAT(PdfPageTexts(receiver.output), ElementsAre("Real words"));

    for (const wchar_t* name : {L"junk.png", L"junk.tif", L"junk.jpg", L"junk.xps", L"junk.xyz"})
        EXPECT_EQ(helper(L"ZAVPRNIM.EXE", WriteTestFile(name, "This is no picture.")), -37) << Utf8(name);
    EXPECT_EQ(helper(L"Marvok.exe", WriteTestFile(L"junk.docx", "This is no document.")), -37);

    EXPECT_EQ(Execute(L"printto", WriteDocument(L"a b.prnto", "text Shell\nhand-off"), L"\"Ornivex SDK 7\""), 0)
        << PrintToString(ReadJournal("docprint.exe"));
    EXPECT_THAT(PdfPageTexts(receiver.output), ElementsAre("Shell page 1"));
    EXPECT_EQ(Execute(L"print", WriteDocument(L"a b.prnonly"), L""), 0);
    EXPECT_THAT(JournalEntries("printer", "elsewhere "), ElementsAre("Office Laser"));

    auto lingering = std::async(std::launch::async, Execute, L"print", WriteDocument(L"stay.prnonly", "linger"), L"");
    EXPECT_TRUE(WaitForJournal("docprint.exe", "lingering"));
    PostMessageW(FindWindowW(nullptr, L"stay.prnonly - Docprint"), WM_QUIT, 0, 0);
    EXPECT_EQ(lingering.get(), 0);
}

TEST(StandInPrinter, DriverKeepsTheSettingsStore) {
    std::wstring name = standin::kPrinterName;
    HANDLE printer = nullptr;
    ASSERT_TRUE(OpenPrinterW(name.data(), &printer, nullptr));
    std::vector<char> buffer(DocumentPropertiesW(nullptr, printer, name.data(), nullptr, nullptr, 0));
    ASSERT_EQ(buffer.size(), 24440u);
    auto* devMode = reinterpret_cast<DEVMODEW*>(buffer.data());
    const auto ask = [&](DWORD mode) {
        return DocumentPropertiesW(nullptr, printer, name.data(), devMode, nullptr, mode);
    };
    const auto title = [] { return standin::settings::Title(standin::settings::ReadStore().value()); };

    EXPECT_FALSE(standin::settings::ReadStore());
    EXPECT_EQ(ask(DM_OUT_BUFFER), IDOK);
    EXPECT_EQ(devMode->dmPaperSize, DMPAPER_A4);

    const std::string choices = "choose metadata-flags 64\nchoose title Chosen\nchoose-paper 5\n";
    ScriptHost("ornivexdrv.dll", choices + "dialog cancel");
    EXPECT_EQ(ask(DM_IN_PROMPT | DM_OUT_BUFFER), IDCANCEL);
    EXPECT_EQ(title(), std::nullopt);
    ScriptHost("ornivexdrv.dll", choices + "fail dialog");
    EXPECT_LT(ask(DM_IN_PROMPT | DM_OUT_BUFFER), 0);
    ScriptHost("ornivexdrv.dll", choices);
    EXPECT_EQ(ask(DM_IN_PROMPT | DM_OUT_BUFFER), IDOK);
    EXPECT_EQ(title(), L"Chosen");
    EXPECT_EQ(devMode->dmPaperLength, 3556);
    EXPECT_EQ(DeviceCapabilitiesW(name.c_str(), L"FILE", DC_PAPERS, nullptr, nullptr), 7);
    ClosePrinter(printer);
}

TEST(StandInPostProcessing, CombinesAttachesAndFinishesRealFiles) {
    using Operation = bool(const char*, const wchar_t**, std::size_t*, const wchar_t*);
    const HMODULE library = LoadLibraryW((kProgramFolder + L"rurivuver.dll").c_str());
    const std::wstring output = WriteTestFile(L"main.pdf", standin::TextPages({"main"}).pdf);
    const std::wstring extra = WriteTestFile(L"extra é.pdf", standin::TextPages({"", "extra"}).pdf);
    const auto call = [&](const char* name, const char* access) {
        const wchar_t* files[] = {output.c_str(), extra.c_str()};
        std::size_t count = std::size(files);
        const auto address = reinterpret_cast<void (*)()>(GetProcAddress(library, name));
        return reinterpret_cast<Operation*>(address)(access, files, &count, output.c_str());
    };

    EXPECT_FALSE(call("M", product_keys::kHtmlAccess));
    EXPECT_TRUE(IsValidPdf(output));
    EXPECT_TRUE(call("M", product_keys::kExtraFilesAccess));
    EXPECT_TRUE(call("A", product_keys::kExtraFilesAccess));
    EXPECT_THAT(PdfPageTexts(output), ElementsAre("main", "", "extra"));
    EXPECT_THAT(PdfAttachments(output), ElementsAre("extra é.pdf"));

    using Finish = bool(const char*, const wchar_t*, const void*, void*, const wchar_t*, const wchar_t*);
    const auto finish = reinterpret_cast<Finish*>(reinterpret_cast<void (*)()>(GetProcAddress(library, "OOo")));
    const Block product = Block{*ReadWholeFile(kProgramFolder + L"product.rsc")}.Scrambled(product_keys::kSettingsKey);
    Block secured = standin::settings::Defaults();
    standin::settings::Choose(secured, "security-flags", "0x4000000");
    standin::settings::Choose(secured, "owner-password", "mine");
    EXPECT_TRUE(
        finish(product_keys::kHtmlAccess, extra.c_str(), product.bytes.data(), secured.bytes.data(), L"", nullptr));
    EXPECT_TRUE(IsEncryptedPdf(extra));
    EXPECT_FALSE(IsEncryptedPdf(output));
    FreeLibrary(library);
}

}  // namespace
}  // namespace zav::ornivex::printer::test
