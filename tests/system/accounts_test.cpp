#include "system/accounts.h"

#include <sddl.h>

#include "core/unique_handle.h"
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

TEST(RecordTrust, GoesByTheOwnerAndByWhoElseMayChangeTheFile) {
    // Every right but these lets an account change the file.
    constexpr const wchar_t* kReadOnly = L"0x1200a9";
    const struct {
        const wchar_t* owner;
        std::wstring rights;
        bool trusted;
    } cases[] = {
        // As Wine makes a user's file, and as Windows makes one of an administrator or of the system's accounts.
        {L"USER", L"D:(A;;FA;;;SY)(A;;FA;;;USER)(A;;0x1200a9;;;WD)", true},
        {L"DEFOWNER", L"D:(A;;FA;;;DEFOWNER)(A;;FA;;;SY)", true},
        {L"BA", L"D:(A;;FA;;;BA)(A;;FA;;;SY)(A;;FA;;;USER)", true},
        {L"SY", L"D:(A;;FA;;;SY)(A;;FA;;;LS)(A;;FA;;;NS)(A;;FA;;;OW)", true},
        {L"LS", L"D:(A;;FA;;;LS)", true},
        {L"NS", L"D:(A;;GA;;;NS)", true},
        {L"OTHER", L"D:(A;;FA;;;USER)", false},
        {L"WD", L"D:(A;;FA;;;USER)", false},
        // Others may read, or are denied, or pass a right on to what lies beneath.
        {L"USER", std::wstring{L"D:(A;;FA;;;USER)(A;;"} + kReadOnly + L";;;OTHER)(A;;" + kReadOnly + L";;;BU)", true},
        {L"USER", L"D:(D;;FA;;;WD)(A;;FA;;;USER)", true},
        {L"USER", L"D:(A;OIIO;FA;;;OTHER)(A;;FA;;;USER)", true},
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
    const auto sidOf = [](const wchar_t* text) {
        Unique<PSID, &LocalFree> sid;
        EXPECT_TRUE(ConvertStringSidToSidW(Sddl(text).c_str(), sid.Put())) << Utf8(text);
        return sid;
    };
    const auto user = sidOf(L"USER"), defaultOwner = sidOf(L"DEFOWNER");
    for (const auto& row : cases) {
        SCOPED_TRACE(Utf8(std::wstring{row.owner} + L" " + row.rights));
        Unique<PSECURITY_DESCRIPTOR, &LocalFree> security;
        ASSERT_TRUE(ConvertStringSecurityDescriptorToSecurityDescriptorW(
            Sddl(L"O:" + std::wstring{row.owner} + row.rights).c_str(), SDDL_REVISION_1, security.Put(), nullptr));
        PSID owner = nullptr;
        BOOL present = FALSE, defaulted = FALSE;
        ACL* rights = nullptr;
        GetSecurityDescriptorOwner(security.Get(), &owner, &defaulted);
        GetSecurityDescriptorDacl(security.Get(), &present, &rights, &defaulted);
        EXPECT_EQ(IsTrustedRecordSecurity(owner, rights, user.Get(), defaultOwner.Get()), row.trusted);
    }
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
    ConvertStringSecurityDescriptorToSecurityDescriptorW(changed.c_str(), SDDL_REVISION_1, security, nullptr);
    BOOL present = FALSE, defaulted = FALSE;
    GetSecurityDescriptorOwner(*security, owner, &defaulted);
    GetSecurityDescriptorDacl(*security, &present, rights, &defaulted);
    return ERROR_SUCCESS;
}

TEST(RecordTrust, AJobWhoseRecordTheUsersDefaultOwnerOwnsGetsItsSecrets) {
    const TokenIdentity identity = ReadTokenIdentity();
    ASSERT_FALSE(EqualSid(identity.User(), identity.DefaultOwner())) << "Wine's user has a default owner of its own";
    FileSecurityFunction() = OwnedByDefaultOwner;
    CPrintJob job{Product()};
    job.GetSetting()->Set_Security(1);
    job.GetSetting()->Set_SecurityUserPassword(L"reader");
    job.GetSetting()->Set_SecurityOwnerPassword(L"owner");
    job.SetSignatureDigitalIDPassword(L"sesame");
    job.SetBannerMessage(L"Draft");

    EXPECT_EQ(Convert(job, WriteDocument(L"in.png")), kConverted);
    EXPECT_THAT(PdfPageTexts(OutputPath(), "reader"), testing::ElementsAre("Test page 1"));
    EXPECT_TRUE(IsEncryptedPdf(OutputPath()));
    EXPECT_THAT(ReadJournal("printer"), testing::IsSupersetOf({"banner Draft", "digital-id-password sesame"}));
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
