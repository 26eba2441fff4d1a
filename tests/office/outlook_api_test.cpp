// The Outlook route, and with it what a job does with the extra files of a converter.
#include <algorithm>

#include "support/office.h"
#include "support/pdf.h"

namespace zav::ornivex::printer::test {
namespace {

using namespace testing;

const OfficeApplication& kHost = kOutlookHost;
constexpr const char* kPostProcessing = "rurivuver.dll";

COutlookPrintJob JobWith(int convert, int attach) {
    COutlookPrintJob job{Product()};
    job.Set_ConvertAttachments(convert);
    job.Set_AttachAttachments(attach);
    return job;
}

/// The directive that attaches the file `path` under `name`.
std::string Attaching(const std::string& name, const std::wstring& path) {
    std::string text = Utf8(path);
    std::ranges::replace(text, '\\', '/');
    return "attachment-file " + name + " \"" + text + "\"\n";
}

/// A message with a forwarded message, which has a drawing, and with a workbook and a PDF file.
std::string Correspondence() {
    CPrintJob job{Product()};
    const std::wstring pdf = TestPath(L"ready.pdf");
    EXPECT_EQ(Convert(job, WriteDocument(L"ready.prnto", "text Ready"), pdf), kConverted);
    const std::wstring forwarded =
        WriteDocument(L"forwarded", "text Forwarded\n" + Attaching("plan.vsd", WriteDocument(L"plan", "text Plan")));
    return "text Mail\n" + Attaching("Forwarded.MSG", forwarded) +
           Attaching("sums.xlsx", WriteDocument(L"sums", "text Sums\npages 2")) + Attaching("ready.PDF", pdf);
}

Lines SavedNames() { return kHost.Calls("Attachment.SaveAsFile"); }

TEST(Outlook, PrintsEachKindOfItemAndGivesTheDefaultPrinterBack) {
    COutlookPrintJob job = JobWith(0, 1);
    EXPECT_EQ(kHost.Print(job, "item appointment\nattachment agenda.txt\nprinting-window"), kConverted);
    EXPECT_THAT(kHost.Calls(), ElementsAre(R"(NameSpace.OpenSharedItem Path="in.msg")", "AppointmentItem.PrintOut",
                                           "AppointmentItem.Close SaveMode=1"));
    EXPECT_EQ(DefaultPrinter(), kOtherPrinter);

    EXPECT_EQ(Convert(job, WriteDocument(L"a.VCF", "text Card")), kConverted);
    EXPECT_THAT(PdfPageTexts(OutputPath()), ElementsAre("Card page 1"));

    EXPECT_EQ(kHost.Print(job, "item task"), FailedWith(-37));
    kHost.ExpectNothingLeftBehind();
}

TEST(Outlook, PrintsAMessageAsItIsWhereItCanAndATemplateAsANewItem) {
    const auto sharedItem =
        ElementsAre(R"(NameSpace.OpenSharedItem Path="in.msg")", "MailItem.PrintOut", "MailItem.Close SaveMode=1");
    const auto fromTemplate = [](const char* file) {
        return ElementsAre(std::string{R"(Application.CreateItemFromTemplate TemplatePath=")"} + file + '"',
                           "MailItem.PrintOut", "MailItem.Close SaveMode=1");
    };
    const struct {
        const char* version;
        const wchar_t* file;
        Matcher<Lines> calls;
        const char* page;
    } cases[] = {
        {"version 16", L"in.msg", sharedItem, "From Ann Sent 2026-12-01 Mail page 1"},
        {"version 12", L"in.msg", sharedItem, "From Ann Sent 2026-12-01 Mail page 1"},
        // Older versions only make a new item from the file, which has not been sent.
        {"version 11", L"in.msg", fromTemplate("in.msg"), "Mail page 1"},
        {"version 16", L"in.oft", fromTemplate("in.oft"), "Mail page 1"},
    };
    COutlookPrintJob job{Product()};
    job.SetMakeTempCopyOfInput(0);
    for (const auto& [version, file, calls, page] : cases) {
        SCOPED_TRACE(version + (' ' + Utf8(file)));
        ScriptHost(kHost.image, version);
        ClearJournal(kHost.image);
        ASSERT_EQ(Convert(job, WriteDocument(file, "text Mail\nsender Ann\nsent 2026-12-01")), kConverted);
        EXPECT_THAT(kHost.Calls(), calls);
        EXPECT_THAT(PdfPageTexts(OutputPath()), ElementsAre(page));
    }
    kHost.ExpectNothingLeftBehind();
}

TEST(Outlook, OpensACardItselfFromVersion12WhateverProgramOwnsItsType) {
    const std::wstring otherProgram = L"docprint.exe";
    const auto shared = ElementsAre(R"(NameSpace.OpenSharedItem Path="card.vcf")", "ContactItem.PrintOut",
                                    "ContactItem.Close SaveMode=1");
    const struct {
        const char* version;
        const wchar_t* owner;
        Matcher<Lines> calls;
        std::size_t shellOpened;
    } cases[] = {
        {"version 16", L"Docprint.prnto", shared, 0},
        {"version 12", L"Docprint.prnto", shared, 0},
        // Older versions open a card only in an inspector, which the shell asks Outlook for.
        {"version 11", L"Outlook.File.vcf.15", ElementsAre("ContactItem.PrintOut", "ContactItem.Close SaveMode=1"), 1},
    };
    COutlookPrintJob job{Product()};
    job.SetMakeTempCopyOfInput(0);
    job.SetInitializationTimeout(kHostTimeoutMs);
    for (const auto& [version, owner, calls, shellOpened] : cases) {
        SCOPED_TRACE(version);
        SetRegistryText(HKEY_LOCAL_MACHINE, L"Software\\Classes\\.vcf", nullptr, owner);
        ScriptHost(kHost.image, version);
        ClearJournal(kHost.image);
        ASSERT_EQ(Convert(job, WriteDocument(L"card.vcf", "text Card")), kConverted);
        EXPECT_THAT(PdfPageTexts(OutputPath()), ElementsAre("Card page 1"));
        EXPECT_THAT(kHost.Calls(), calls);
        EXPECT_THAT(JournalEntries(kHost.image, "shell-open"), SizeIs(shellOpened));
        EXPECT_EQ(CountProcesses(otherProgram), 0);
        kHost.ExpectNothingLeftBehind();
    }
}

TEST(Outlook, ReportsAPrinterThatCannotBeMadeTheDefault) {
    ZAVPRODUCTINFO product = *Product();
    lstrcpyW(product.printerName, L"No such printer");
    COutlookPrintJob job{&product};
    EXPECT_EQ(kHost.Print(job), FailedWith(-38));
    kHost.ExpectNothingLeftBehind();
}

TEST(Outlook, IsEndedAfterTheJobAlsoWhenTheUserHadItOpen) {
    ASSERT_EQ(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED), S_OK);
    CLSID outlook{};
    IDispatch* users = nullptr;
    ASSERT_EQ(CLSIDFromProgID(L"Outlook.Application", &outlook), S_OK);
    ASSERT_EQ(CoCreateInstance(outlook, nullptr, CLSCTX_LOCAL_SERVER, IID_PPV_ARGS(&users)), S_OK);
    ASSERT_EQ(CountProcesses(Wide(kHost.image)), 1);

    COutlookPrintJob job{Product()};
    EXPECT_EQ(kHost.Print(job), kConverted);
    kHost.ExpectNothingLeftBehind();
    users->Release();
    CoUninitialize();
}

TEST(Outlook, StopsWaitingForACardThatNeverOpens) {
    COutlookPrintJob job{Product()};
    job.SetInitializationTimeout(kHostTimeoutMs);
    ScriptHost(kHost.image, "version 11");
    EXPECT_EQ(Convert(job, WriteDocument(L"card.vcf", "fail shell-open")), FailedWith(-17));
    kHost.ExpectNothingLeftBehind();
}

TEST(OutlookAttachments, OfAMessageWithinAMessageAreSavedBeforeItIsClosed) {
    const std::wstring forwarded =
        WriteDocument(L"forwarded", "text Forwarded\n" + Attaching("plan.vsd", WriteDocument(L"plan", "text Plan")));
    COutlookPrintJob job = JobWith(0, 1);
    ASSERT_EQ(kHost.Print(job, "text Mail\n" + Attaching("fine.msg", forwarded)), kConverted);
    EXPECT_THAT(kHost.Calls(),
                ElementsAre(R"(NameSpace.OpenSharedItem Path="in.msg")", R"(Attachment.SaveAsFile Path="fine.msg")",
                            R"(NameSpace.OpenSharedItem Path="fine.msg")", R"(Attachment.SaveAsFile Path="plan.vsd")",
                            "MailItem.Close SaveMode=1", "MailItem.PrintOut", "MailItem.Close SaveMode=1"));
    kHost.ExpectNothingLeftBehind();
}

TEST(OutlookAttachments, AreConvertedAndCombined) {
    COutlookPrintJob job = JobWith(1, 0);
    job.SetPageTo(0);  // The range is the message's alone.
    ASSERT_EQ(kHost.Print(job, Correspondence() + "pages 2"), kConverted);
    EXPECT_TRUE(IsValidPdf(OutputPath()));
    EXPECT_THAT(PdfPageTexts(OutputPath()), ElementsAre("Mail page 1", "Forwarded page 1", "Sums page 1", "Sums page 2",
                                                        "Ready page 1", "Plan page 1"));
    EXPECT_THAT(PdfAttachments(OutputPath()), IsEmpty());
    kHost.ExpectNothingLeftBehind();
}

TEST(OutlookAttachments, AreConvertedAndAttached) {
    COutlookPrintJob job = JobWith(1, 1);
    ASSERT_EQ(kHost.Print(job, Correspondence() + "attachment all.zip"), kConverted);
    EXPECT_TRUE(IsValidPdf(OutputPath()));
    EXPECT_THAT(PdfPageTexts(OutputPath()), ElementsAre("Mail page 1"));
    EXPECT_THAT(PdfAttachments(OutputPath()),
                ElementsAre("Forwarded.MSG__.pdf", "all.zip", "plan.vsd__.pdf", "ready.PDF", "sums.xlsx__.pdf"));
    kHost.ExpectNothingLeftBehind();
}

TEST(OutlookAttachments, AreAttachedAsTheyAre) {
    COutlookPrintJob job = JobWith(0, 1);
    ASSERT_EQ(kHost.Print(job, Correspondence()), kConverted);
    EXPECT_TRUE(IsValidPdf(OutputPath()));
    EXPECT_THAT(PdfAttachments(OutputPath()), ElementsAre("Forwarded.MSG", "plan.vsd", "ready.PDF", "sums.xlsx"));
    kHost.ExpectNothingLeftBehind();
}

TEST(OutlookAttachments, AreLeftAloneUnlessAnOptionIsExactlyOne) {
    for (const auto& [convert, attach] : {std::pair{0, 0}, {2, 1}, {1, -1}}) {
        COutlookPrintJob job = JobWith(convert, attach);
        EXPECT_EQ(kHost.Print(job, "attachment a.txt"), kConverted);
        EXPECT_THAT(SavedNames(), IsEmpty());
    }
    EXPECT_THAT(ReadJournal(kPostProcessing), IsEmpty());
}

TEST(OutlookAttachments, LeaveOutPicturesThatTheBodyShows) {
    const std::string mail = R"(html "<img src=\"cid:logo.png@01\">")"
                             "\nattachment logo.png\nattachment photo.png";
    COutlookPrintJob job = JobWith(0, 1);
    ASSERT_EQ(kHost.Print(job, mail), kConverted);
    EXPECT_THAT(PdfAttachments(OutputPath()), ElementsAre("photo.png"));
    EXPECT_THAT(kHost.Calls("Attachment.DisplayName"), ElementsAre(R"(Attachment.DisplayName = "")"));

    ScriptHost(kHost.image, "version 11");
    ASSERT_EQ(kHost.Print(job, mail), kConverted);
    EXPECT_THAT(PdfAttachments(OutputPath()), ElementsAre("logo.png", "photo.png"));
}

TEST(OutlookAttachments, StayInTheirOwnFolders) {
    COutlookPrintJob job = JobWith(0, 1);
    ASSERT_EQ(kHost.Print(job, R"(attachment ..\up.txt
attachment ../../../up.txt
attachment C:\windows\rooted.txt
attachment "stream:x.txt. "
attachment ..
attachment nul.txt
attachment Com1.txt
attachment comb.txt)"),
              kConverted);
    EXPECT_THAT(PdfAttachments(OutputPath()), UnorderedElementsAre("up.txt", "up.txt (2)", "rooted.txt", "stream_x.txt",
                                                                   "_nul.txt", "_Com1.txt", "comb.txt"));
    EXPECT_FALSE(Exists(WorkingFolder() + L"..\\..\\up.txt"));
    kHost.ExpectNothingLeftBehind();
}

TEST(OutlookAttachments, LeaveOutOnlyOneThatCannotBeSaved) {
    const struct {
        int convert, attach;
        Lines pages, attachments;
    } cases[] = {
        {1, 0, {"Mail page 1", "A page 1", "C page 1"}, {}},
        {1, 1, {"Mail page 1"}, {"a.xlsx__.pdf", "c.xlsx__.pdf"}},
        {0, 1, {"Mail page 1"}, {"a.xlsx", "c.xlsx"}},
    };
    const std::string mail = "text Mail\n" + Attaching("a.xlsx", WriteDocument(L"a", "text A")) +
                             Attaching("b.xlsx", WriteDocument(L"b", "text B")) +
                             Attaching("c.xlsx", WriteDocument(L"c", "text C")) + "fail Attachment.SaveAsFile#2";
    for (const auto& [convert, attach, pages, attachments] : cases) {
        SCOPED_TRACE(testing::Message() << convert << ' ' << attach);
        COutlookPrintJob job = JobWith(convert, attach);
        ASSERT_EQ(kHost.Print(job, mail), kConverted);
        EXPECT_THAT(PdfPageTexts(OutputPath()), ElementsAreArray(pages));
        EXPECT_THAT(PdfAttachments(OutputPath()), ElementsAreArray(attachments));
        kHost.ExpectNothingLeftBehind();
    }
}

TEST(OutlookAttachments, WithLongNamesAreConvertedUnderShorterOnes) {
    // With the folder that it is saved in, more than a path holds.
    const auto named = [](const char* extension) { return std::string(195, 'n') + extension; };
    const auto shortened = ElementsAre(AllOf(StartsWith(named("").substr(0, 20)), EndsWith(".xlsx__.pdf")));
    const struct {
        int convert, attach;
        const char* extension;
        Lines pages;
        Matcher<Lines> attachments;
    } cases[] = {
        {1, 0, ".xlsx", {"Mail page 1", "Long page 1"}, IsEmpty()},
        {1, 1, ".xlsx", {"Mail page 1"}, shortened},
        // Visio is found by the file's type.
        {1, 0, ".vsd", {"Mail page 1", "Long page 1"}, IsEmpty()},
    };
    for (const auto& [convert, attach, extension, pages, attachments] : cases) {
        SCOPED_TRACE(testing::Message() << convert << ' ' << attach << ' ' << extension);
        COutlookPrintJob job = JobWith(convert, attach);
        ASSERT_EQ(kHost.Print(job, "text Mail\n" + Attaching(named(extension), WriteDocument(L"long", "text Long"))),
                  kConverted);
        EXPECT_THAT(PdfPageTexts(OutputPath()), ElementsAreArray(pages));
        EXPECT_THAT(PdfAttachments(OutputPath()), attachments);
        kHost.ExpectNothingLeftBehind();
    }
}

TEST(OutlookAttachments, KeepAMessageThatOutlookCannotOpenAsAFile) {
    const std::wstring forwarded =
        WriteDocument(L"forwarded", "text Forwarded\n" + Attaching("plan.vsd", WriteDocument(L"plan", "text Plan")));
    COutlookPrintJob job = JobWith(0, 1);
    ASSERT_EQ(kHost.Print(job, "text Mail\nattachment broken.msg \"no message\"\n" + Attaching("fine.msg", forwarded)),
              kConverted);
    EXPECT_THAT(PdfPageTexts(OutputPath()), ElementsAre("Mail page 1"));
    EXPECT_THAT(PdfAttachments(OutputPath()), ElementsAre("broken.msg", "fine.msg", "plan.vsd"));
    kHost.ExpectNothingLeftBehind();
}

TEST(OutlookAttachments, AreFollowedThroughFiftyMessagesAtMost) {
    COutlookPrintJob job = JobWith(0, 1);
    EXPECT_EQ(kHost.Print(job, Attaching("itself.msg", TestPath(L"in.msg"))), FailedWith(-37));
    EXPECT_THAT(SavedNames(), SizeIs(50));
    kHost.ExpectNothingLeftBehind();
}

TEST(ExtraFiles, FailTheJobWhenOneCannotBeConverted) {
    const std::pair<std::string, Outcome> cases[] = {
        {Attaching("locked.xlsx", WriteDocument(L"locked", "password sesame")), FailedWith(-53)},
        {"attachment README", {prnInternalError, prnConversionError}},
        {"attachment .profile", {prnInternalError, prnConversionError}},
        {"attachment a.pdf\nfail MailItem.PrintOut", FailedWith(-35)},
    };
    COutlookPrintJob job = JobWith(1, 0);
    for (const auto& [script, outcome] : cases) {
        SCOPED_TRACE(script);
        EXPECT_EQ(kHost.Print(job, script), outcome);
        EXPECT_THAT(SavedNames(), SizeIs(1));
        kHost.ExpectNothingLeftBehind();
    }
    EXPECT_THAT(ReadJournal(kPostProcessing), IsEmpty());
}

TEST(ExtraFiles, WithoutAnExtensionAreAttachedAsTheyAre) {
    for (const auto& [convert, attach] : {std::pair{1, 1}, {0, 1}}) {
        COutlookPrintJob job = JobWith(convert, attach);
        ASSERT_EQ(kHost.Print(job, "attachment README\nattachment .profile"), kConverted);
        EXPECT_THAT(PdfAttachments(OutputPath()), ElementsAre(".profile", "README"));
        kHost.ExpectNothingLeftBehind();
    }
}

TEST(ExtraFiles, FailTheJobWhenAListenerHasOneWriteOverAnotherFileOfTheJob) {
    const std::wstring always = TestPath(L"always.pdf");
    const std::wstring_view attachmentPdf = L"__.pdf";
    // The output that the listener gives the message's job and the attachment's, from the one that each had. A name
    // that is a file that the job reads is refused before the printer writes; another one is found out afterwards.
    const struct {
        std::string name;
        std::function<std::wstring(const std::wstring&)> rename;
        int result;
        prnPrinterResult printerResult;
    } cases[] = {
        {"the same name for every job", [&](const std::wstring&) { return always; }, -4, prnPrinterSuccess},
        {"the message's PDF by another name",
         [&](const std::wstring& output) {
             return output.ends_with(attachmentPdf) ? L"C:\\test files\\..\\TEST FILES\\always.pdf" : always;
         },
         -4, prnPrinterSuccess},
        {"the attachment itself",
         [&](const std::wstring& output) {
             return output.ends_with(attachmentPdf) ? output.substr(0, output.size() - attachmentPdf.size()) : output;
         },
         -5, prnPrinterInvalidOutputName},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        EventLog log;
        log.respond = [&](const std::string&, CPrintJobInfo* info) {
            if (info) info->SetOutputFileName(row.rename(info->GetOutputFileName()).c_str());
            return prnMonitorContinue;
        };
        COutlookPrintJob job = JobWith(1, 0);
        job.SetEventListener(&log);
        EXPECT_EQ(kHost.Print(job, "attachment a.xlsx"), FailedWith(row.result));
        EXPECT_EQ(job.GetPrinterResult(), row.printerResult);
        EXPECT_THAT(ReadJournal(kPostProcessing), IsEmpty());
        kHost.ExpectNothingLeftBehind();
    }
}

TEST(ExtraFiles, FailTheJobWhenTheyCannotBeAdded) {
    COutlookPrintJob combining = JobWith(1, 0);
    COutlookPrintJob attaching = JobWith(0, 1);
    ScriptHost(kPostProcessing, "fail M\nfail A");
    EXPECT_EQ(kHost.Print(combining, "attachment a.xlsx"), FailedWith(-4));
    EXPECT_EQ(kHost.Print(attaching, "attachment a.xlsx"), FailedWith(-4));
    EXPECT_THAT(JournalEntries(kPostProcessing, "call "), ElementsAre("M", "A"));

    ScriptHost(kPostProcessing, "");
    ASSERT_TRUE(DeleteFileW((kProgramFolder + Wide(kPostProcessing)).c_str()));
    EXPECT_EQ(kHost.Print(attaching, "attachment a.xlsx"), FailedWith(-4));
    kHost.ExpectNothingLeftBehind();
}

}  // namespace
}  // namespace zav::ornivex::printer::test
