#include "system/accounts.h"

#include <sddl.h>

#include "core/unique_handle.h"
#include "support/handles.h"
#include "support/jobs.h"
#include "support/pdf.h"
#include "system/session.h"
#include "system/user_only_objects.h"

namespace zav::ornivex::printer::test {
namespace {

constexpr const wchar_t* kUser = L"S-1-5-21-1-2-3-1000";
constexpr const wchar_t* kDefaultOwner = L"S-1-5-21-1-2-3-513";
constexpr const wchar_t* kOtherUser = L"S-1-5-21-1-2-3-1001";

std::wstring Sddl(std::wstring text) {
    for (const auto& [name, sid] : {std::pair{L"USER", kUser}, {L"DEFOWNER", kDefaultOwner}, {L"OTHER", kOtherUser}}) {
        for (std::size_t at; (at = text.find(name)) != std::wstring::npos;) text.replace(at, wcslen(name), sid);
    }
    return text;
}

using TrustRule = bool (*)(PSID owner, const ACL* rights, PSID user, PSID defaultOwner);

// The rule's verdict on an object that `owner` owns with the rights of `dacl`, both in SDDL, for the user USER.
bool Verdict(TrustRule rule, const wchar_t* owner, const std::wstring& dacl) {
    const auto sidOf = [](const wchar_t* text) {
        Unique<PSID, &LocalFree> sid;
        EXPECT_TRUE(ConvertStringSidToSidW(Sddl(text).c_str(), sid.Put())) << Utf8(text);
        return sid;
    };
    const auto user = sidOf(L"USER"), defaultOwner = sidOf(L"DEFOWNER");
    Unique<PSECURITY_DESCRIPTOR, &LocalFree> security;
    EXPECT_TRUE(ConvertStringSecurityDescriptorToSecurityDescriptorW(Sddl(L"O:" + std::wstring{owner} + dacl).c_str(),
                                                                     SDDL_REVISION_1, security.Put(), nullptr));
    PSID ownerSid = nullptr;
    BOOL present = FALSE, defaulted = FALSE;
    ACL* rights = nullptr;
    GetSecurityDescriptorOwner(security.Get(), &ownerSid, &defaulted);
    GetSecurityDescriptorDacl(security.Get(), &present, &rights, &defaulted);
    return rule(ownerSid, rights, user.Get(), defaultOwner.Get());
}

TEST(RecordTrust, GoesByTheOwnerAndByWhoElseMayReadOrChangeTheFile) {
    // Reading a file's attributes and its rights, and waiting on it.
    constexpr const wchar_t* kAttributesOnly = L"0x120080";
    const struct {
        const wchar_t* owner;
        std::wstring rights;
        bool trusted;
    } cases[] = {
        // As the library and a printer side make a record, and as Windows makes one of an administrator or of the
        // system's accounts.
        {L"USER", L"D:P(A;;GA;;;USER)", true},
        {L"DEFOWNER", L"D:(A;;FA;;;DEFOWNER)(A;;FA;;;SY)", true},
        {L"BA", L"D:(A;;FA;;;BA)(A;;FA;;;SY)(A;;FA;;;USER)", true},
        {L"SY", L"D:(A;;FA;;;SY)(A;;FA;;;LS)(A;;FA;;;NS)(A;;FA;;;OW)", true},
        {L"LS", L"D:(A;;FA;;;LS)", true},
        {L"NS", L"D:(A;;GA;;;NS)", true},
        {L"OTHER", L"D:(A;;FA;;;USER)", false},
        {L"WD", L"D:(A;;FA;;;USER)", false},
        // Others may see that it is there, or are denied, or pass a right on to what lies beneath.
        {L"SY", std::wstring{L"D:(A;;FA;;;SY)(A;;"} + kAttributesOnly + L";;;WD)(A;;" + kAttributesOnly + L";;;BU)",
         true},
        {L"USER", L"D:(D;;FA;;;WD)(A;;FA;;;USER)", true},
        {L"USER", L"D:(A;OIIO;FA;;;OTHER)(A;;FA;;;USER)", true},
        // Another account may read it: as Wine makes a user's file, and as a folder passes it on to a user's group.
        {L"USER", L"D:(A;;FA;;;SY)(A;;FA;;;USER)(A;;0x1200a9;;;WD)", false},
        {L"SY", L"D:(A;;FA;;;SY)(A;;0x1200a9;;;BU)", false},
        {L"SY", L"D:(A;;FA;;;SY)(A;;0x1;;;OTHER)", false},
        {L"SY", L"D:(A;;FA;;;SY)(A;;GR;;;AU)", false},
        {L"SY", L"D:(A;;FA;;;SY)(A;;0x2000000;;;WD)", false},
        // Another account may change it.
        {L"USER", L"D:(A;;FA;;;USER)(A;;FA;;;OTHER)", false},
        {L"USER", L"D:(A;;0x2;;;BU)", false},
        {L"USER", L"D:(A;;0x4;;;AU)", false},
        {L"USER", L"D:(A;;WD;;;WD)", false},
        {L"USER", L"D:(A;;GW;;;IU)", false},
        {L"USER", L"D:(A;;FA;;;CO)", false},
        {L"DEFOWNER", L"D:(A;;WO;;;OTHER)", false},
        // Without a list of rights, everyone may do everything.
        {L"USER", L"", false},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(Utf8(std::wstring{row.owner} + L" " + row.rights));
        EXPECT_EQ(Verdict(IsTrustedRecordSecurity, row.owner, row.rights), row.trusted);
    }
}

TEST(RecordTrust, GoesByTheOwnerOfTheFolderAndByWhoElseMayTakeFromIt) {
    constexpr const wchar_t* kMachineProductFolder =
        L"D:P(A;OICI;FA;;;SY)(A;OICI;FA;;;BA)(A;OICIIO;FA;;;CO)(A;;0x1000a6;;;WD)";
    const struct {
        const wchar_t* owner;
        std::wstring rights;
        bool trusted;
    } cases[] = {
        // The machine's product folder as the library makes it, and a user's folder as Wine makes it.
        {L"SY", kMachineProductFolder, true},
        {L"BA", kMachineProductFolder, true},
        {L"USER", L"D:(A;OICI;FA;;;SY)(A;OICI;FA;;;USER)(A;OICI;0x1200a9;;;WD)", true},
        // Made first by another account, which decides what it holds.
        {L"OTHER", kMachineProductFolder, false},
        {L"WD", L"D:(A;OICI;FA;;;SY)", false},
        // Others may delete from it, or change its rights or owner.
        {L"SY", L"D:(A;OICI;FA;;;SY)(A;OICI;FA;;;WD)", false},
        {L"SY", L"D:(A;;FA;;;SY)(A;;0x40;;;BU)", false},
        {L"SY", L"D:(A;;FA;;;SY)(A;;SD;;;OTHER)", false},
        {L"SY", L"D:(A;;FA;;;SY)(A;;WD;;;AU)", false},
        {L"SY", L"D:(A;;FA;;;SY)(A;;WO;;;AU)", false},
        {L"SY", L"", false},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(Utf8(std::wstring{row.owner} + L" " + row.rights));
        EXPECT_EQ(Verdict(IsTrustedFolderSecurity, row.owner, row.rights), row.trusted);
    }
}

// A job with all four secrets: the passwords of the PDF, that of the digital ID and the banner.
CPrintJob JobWithSecrets() {
    CPrintJob job{Product()};
    job.GetSetting()->Set_Security(1);
    job.GetSetting()->Set_SecurityUserPassword(L"reader");
    job.GetSetting()->Set_SecurityOwnerPassword(L"owner");
    job.SetSignatureDigitalIDPassword(L"sesame");
    job.SetBannerMessage(L"Draft");
    return job;
}

// Reads a file's rights, but gives it the owner that Windows gives the new files of an administrator or of the system's
// account: the default owner of the maker's token, not its user.
DWORD WINAPI OwnedByDefaultOwner(HANDLE file, SE_OBJECT_TYPE type, SECURITY_INFORMATION, PSID* owner, PSID*,
                                 PACL* rights, PACL*, PSECURITY_DESCRIPTOR* security) {
    Unique<PSECURITY_DESCRIPTOR, &LocalFree> actual;
    Unique<wchar_t*, &LocalFree> text, defaultOwner;
    if (const DWORD error =
            GetSecurityInfo(file, type, DACL_SECURITY_INFORMATION, nullptr, nullptr, nullptr, nullptr, actual.Put()))
        return error;
    ConvertSecurityDescriptorToStringSecurityDescriptorW(actual.Get(), SDDL_REVISION_1, DACL_SECURITY_INFORMATION,
                                                         text.Put(), nullptr);
    ConvertSidToStringSidW(ReadTokenIdentity().DefaultOwner(), defaultOwner.Put());
    const std::wstring changed = std::wstring{L"O:"} + defaultOwner.Get() + text.Get();
    return AnswerWithSecurity(changed, owner, rights, security);
}

TEST(RecordTrust, AJobWhoseRecordTheUsersDefaultOwnerOwnsGetsItsSecrets) {
    const TokenIdentity identity = ReadTokenIdentity();
    ASSERT_FALSE(EqualSid(identity.User(), identity.DefaultOwner())) << "Wine's user has a default owner of its own";
    FileSecurityFunction() = OwnedByDefaultOwner;
    CPrintJob job = JobWithSecrets();

    EXPECT_EQ(Convert(job, WriteDocument(L"in.png")), kConverted);
    EXPECT_THAT(PdfPageTexts(OutputPath(), "reader"), testing::ElementsAre("Test page 1"));
    EXPECT_TRUE(IsEncryptedPdf(OutputPath()));
    EXPECT_THAT(ReadJournal("printer"), testing::IsSupersetOf({"banner Draft", "digital-id-password sesame"}));
}

// The rights that the system's account gives the records it writes, in the test that sets them.
std::wstring systemsRecordRights;

// Reads a file as one that the system's account made with those rights; folders as they are.
DWORD WINAPI OwnedBySystem(HANDLE file, SE_OBJECT_TYPE type, SECURITY_INFORMATION what, PSID* owner, PSID* group,
                           PACL* rights, PACL* audit, PSECURITY_DESCRIPTOR* security) {
    FILE_BASIC_INFO basic{};
    if (!GetFileInformationByHandleEx(file, FileBasicInfo, &basic, sizeof basic) ||
        (basic.FileAttributes & FILE_ATTRIBUTE_DIRECTORY))
        return GetSecurityInfo(file, type, what, owner, group, rights, audit, security);
    return AnswerWithSecurity(L"O:SY" + systemsRecordRights, owner, rights, security);
}

TEST(RecordTrust, AJobGetsItsSecretsOnlyInARecordOfTheSystemsThatNoOtherAccountMayRead) {
    const struct {
        const wchar_t* rights;
        bool trusted;
    } cases[] = {
        {L"D:(A;;FA;;;SY)(A;;FA;;;BA)(A;;0x120080;;;WD)", true},
        {L"D:(A;;FA;;;SY)(A;;FR;;;S-1-5-21-1-2-3-1001)", false},
        {L"D:(A;;FA;;;SY)(A;;FR;;;BU)", false},
        {L"D:(A;;FA;;;SY)(A;;FR;;;WD)", false},
    };
    FileSecurityFunction() = OwnedBySystem;
    for (const auto& row : cases) {
        SCOPED_TRACE(Utf8(row.rights));
        systemsRecordRights = row.rights;
        CPrintJob job = JobWithSecrets();
        ClearJournal("printer");

        // A printer side under the system's account, which writes into the machine's folder.
        const Outcome outcome = Convert(job, WriteDocument(L"in.png", "other-account"));
        const std::vector<std::string> printer = ReadJournal("printer");
        const std::vector<std::string> secrets{"banner Draft", "digital-id-password sesame",
                                               "setting user-password reader", "setting owner-password owner"};
        if (row.trusted) {
            EXPECT_EQ(outcome, kConverted);
            EXPECT_THAT(PdfPageTexts(OutputPath(), "reader"), testing::ElementsAre("Test page 1"));
            EXPECT_THAT(printer, testing::IsSupersetOf(secrets));
        } else {
            // Nobody takes the job, which the printer side then ends as one without an owner.
            EXPECT_EQ(outcome, FailedWith(prnConversionError));
            EXPECT_FALSE(Exists(OutputPath()));
            for (const std::string& secret : secrets) EXPECT_THAT(printer, testing::Not(testing::Contains(secret)));
        }
        DeleteFileW(OutputPath().c_str());
    }
}

TEST(PipeClient, IsToldByThePipeAndLeavesTheServerActingForItself) {
    const wchar_t* const name = L"\\\\.\\pipe\\client";
    const UniqueHandle server{CreateNamedPipeW(name, PIPE_ACCESS_DUPLEX, PIPE_TYPE_MESSAGE, 1, 8, 8, 0, nullptr)};
    // As the library's own clients do, which lend the server no more than their identity.
    const UniqueHandle client{CreateFileW(name, GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                          SECURITY_SQOS_PRESENT | SECURITY_IDENTIFICATION, nullptr)};
    ASSERT_TRUE(server && client);
    char byte = 'x';
    DWORD count = 0;
    ASSERT_TRUE(WriteFile(client.Get(), &byte, 1, &count, nullptr) &&
                ReadFile(server.Get(), &byte, 1, &count, nullptr));

    DWORD session = 0;
    ProcessIdToSessionId(GetCurrentProcessId(), &session);
    const PipeClient identified{server.Get()};
    EXPECT_EQ(identified.GetProcessId(), GetCurrentProcessId());
    EXPECT_EQ(identified.GetSessionId(), session);
    EXPECT_EQ(identified.GetUserSid(), CurrentUserSidText());
    UniqueHandle token;
    EXPECT_FALSE(OpenThreadToken(GetCurrentThread(), TOKEN_QUERY, TRUE, token.Put()));

    PipeClientSessionFunction() = [](HANDLE, ULONG*) -> BOOL { return FALSE; };
    EXPECT_EQ(identified.GetSessionId(), session) << "through the client's process";
}

}  // namespace
}  // namespace zav::ornivex::printer::test
