#include "system/folders.h"

#include <aclapi.h>
#include <sddl.h>
#include <shlobj.h>

#include "core/unique_handle.h"
#include "monitor/exchange_file.h"
#include "support/handles.h"
#include "support/jobs.h"
#include "support/linux_tools.h"
#include "system/accounts.h"
#include "system/user_only_objects.h"

namespace zav::ornivex::printer::test {
namespace {

constexpr const wchar_t* kEnvironmentKey = L"SYSTEM\\CurrentControlSet\\Control\\Session Manager\\Environment";

// The accounts that a folder's rights grant anything, with what they grant, as the system reads them back.
std::vector<std::pair<std::wstring, ACCESS_MASK>> Grantees(const std::wstring& folder) {
    PSECURITY_DESCRIPTOR security = nullptr;
    ACL* rights = nullptr;
    EXPECT_EQ(GetNamedSecurityInfoW(folder.c_str(), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr, nullptr,
                                    &rights, nullptr, &security),
              ERROR_SUCCESS)
        << Utf8(folder);
    const Unique<PSECURITY_DESCRIPTOR, &LocalFree> ownsSecurity{security};
    std::vector<std::pair<std::wstring, ACCESS_MASK>> grantees;
    for (DWORD index = 0; rights && index < rights->AceCount; ++index) {
        ACCESS_ALLOWED_ACE* entry = nullptr;
        if (!GetAce(rights, index, reinterpret_cast<void**>(&entry)) ||
            entry->Header.AceType != ACCESS_ALLOWED_ACE_TYPE)
            continue;
        Unique<wchar_t*, &LocalFree> text;
        ConvertSidToStringSidW(&entry->SidStart, text.Put());
        grantees.emplace_back(text.Get(), entry->Mask);
    }
    return grantees;
}

// The machine's temporary folder is the user's, as for a service under the system's account.
void WorkInTheMachinesFolder() { SetRegistryText(HKEY_LOCAL_MACHINE, kEnvironmentKey, L"TEMP", GetTempFolder()); }

TEST(WorkingFolder, InTheMachinesTemporaryFolderIsTheAccountsOwnAndNobodyElseMayListOrChangeIt) {
    const std::wstring user = CurrentUserSidText();
    WorkInTheMachinesFolder();

    const std::wstring folder = GetWorkingFolder();
    EXPECT_EQ(folder, GetTempFolder() + L"Zavitek\\Quillharbor7\\" + user + L"\\");
    // Wine keeps of the rights asked for only what its file modes can say: who may list, change or pass through.
    constexpr ACCESS_MASK kListOrChange = FILE_LIST_DIRECTORY | FILE_DELETE_CHILD | DELETE | WRITE_DAC | WRITE_OWNER;
    const std::wstring product = folder.substr(0, folder.size() - user.size() - 1);
    for (const std::wstring& level : {product.substr(0, product.size() - 13), product, folder}) {
        for (const auto& [grantee, rights] : Grantees(level)) {
            SCOPED_TRACE(Utf8(level + L" " + grantee));
            EXPECT_TRUE(grantee == L"S-1-5-18" || grantee == user || !(rights & kListOrChange)) << rights;
            if (level == folder) {
                EXPECT_THAT(grantee, testing::AnyOf(L"S-1-5-18", user));
            }
        }
    }
}

// Reads folders as ones that another account made; files as they are.
DWORD WINAPI FoldersOfAnother(HANDLE file, SE_OBJECT_TYPE type, SECURITY_INFORMATION what, PSID* owner, PSID* group,
                              PACL* rights, PACL* audit, PSECURITY_DESCRIPTOR* security) {
    FILE_BASIC_INFO basic{};
    if (!GetFileInformationByHandleEx(file, FileBasicInfo, &basic, sizeof basic) ||
        !(basic.FileAttributes & FILE_ATTRIBUTE_DIRECTORY))
        return GetSecurityInfo(file, type, what, owner, group, rights, audit, security);
    return AnswerWithSecurity(L"O:S-1-5-21-1-2-3-1001D:(A;OICI;FA;;;WD)", owner, rights, security);
}

TEST(WorkingFolder, ThatAnotherAccountPlantedOrThatIsALinkHoldsNoTrustedRecordAndTakesNoFile) {
    const std::wstring product = GetTempFolder() + L"Zavitek\\Quillharbor7";
    const std::wstring elsewhere = TestPath(L"elsewhere");
    for (const bool link : {false, true}) {
        SCOPED_TRACE(link ? "a link to another folder" : "made by another account");
        WorkInTheMachinesFolder();
        const std::wstring holder = link ? elsewhere : product;
        SHCreateDirectoryExW(nullptr, holder.c_str(), nullptr);
        // A printer side under the system's account announces a job there.
        _t_BCastOption record{.size = sizeof record, .processId = GetCurrentProcessId()};
        ASSERT_TRUE(WriteExchangeFile(record, holder + L"\\ONQ1234.tmp"));
        if (link) {
            ASSERT_EQ(
                standin::RunTool({"ln", "-s", standin::LinuxPath(elsewhere), standin::LinuxPath(product)}).exitCode, 0);
        } else {
            FileSecurityFunction() = FoldersOfAnother;
        }

        EXPECT_FALSE(ReadJobRecord(0x1234, record));
        EXPECT_EQ(GetWorkingFolder(), L"");
        CPrintJob job{Product()};
        EXPECT_EQ(Convert(job, WriteDocument(L"in.png")),
                  (Outcome{prnCannotCreateTempFile, prnConversionUnknownError}));
        EXPECT_THAT(ListFolder(holder), testing::ElementsAre(L"ONQ1234.tmp"));

        FileSecurityFunction() = GetSecurityInfo;
        DeleteFileW((holder + L"\\ONQ1234.tmp").c_str());
        if (link) DeleteFileW(product.c_str());
        RemoveDirectoryW(product.c_str());
    }
}

}  // namespace
}  // namespace zav::ornivex::printer::test
