#include "system/files.h"

#include "core/unique_handle.h"
#include "support/linux_tools.h"
#include "support/testing.h"
#include "system/folders.h"
#include "system/host_program.h"
#include "system/temp_files.h"

namespace zav::ornivex::printer::test {
namespace {

using namespace testing;

void MakeLink(const std::string& link, const std::wstring& target) {
    ASSERT_EQ(standin::RunTool({"ln", "-s", standin::LinuxPath(target), link}).exitCode, 0);
}

TEST(DeleteFolder, RemovesAWholeTreeOnlyWhenAskedTo) {
    const std::wstring tree = TestPath(L"tree"), file = WriteTestFile(L"tree\\a.b\\c\\read only", "x");
    SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_READONLY);
    EXPECT_TRUE(DirectoryExists(tree) && !FileExists(tree));
    EXPECT_FALSE(DeleteFolder(tree, false));
    EXPECT_TRUE(FileExists(file) && !DirectoryExists(file));

    EXPECT_TRUE(DeleteFolder(tree + L'\\', true));
    EXPECT_FALSE(Exists(tree));
    EXPECT_FALSE(DeleteFolder(tree, true));
}

// Wine cannot remove a link, so only what lies behind it is looked at.
TEST(DeleteFolder, NeverFollowsALink) {
    const std::wstring inside = WriteTestFile(L"tree\\z", "x"), outside = WriteTestFile(L"outside\\kept.txt", "kept");
    MakeLink(standin::LinuxPath(TestPath(L"tree\\link")), TestPath(L"outside"));
    ASSERT_TRUE(Exists(TestPath(L"tree\\link\\kept.txt")));

    DeleteFolder(TestPath(L"tree\\link\\"), true);
    DeleteFolder(TestPath(L"tree"), true);
    EXPECT_FALSE(Exists(inside));
    EXPECT_EQ(ReadWholeFile(outside), "kept");
}

TEST(DeleteFolder, RefusesTheRootOfADrive) {
    const std::wstring kept = WriteTestFile(L"drive\\kept.txt", "kept");
    MakeLink(standin::LinuxPath(L"C:\\") + "/../dosdevices/q:", TestPath(L"drive"));
    ASSERT_TRUE(SetCurrentDirectoryW(L"Q:\\"));

    ASSERT_TRUE(CreateDirectoryW(L"Q:\\sub", nullptr));
    const wchar_t* const roots[] = {L"",
                                    L"\\",
                                    L".",
                                    L"..",
                                    L"Q:",
                                    L"Q:.",
                                    L"Q:\\",
                                    L"Q:/",
                                    L"Q:\\\\",
                                    L"Q:\\.",
                                    L"Q:\\.\\",
                                    L"Q:\\..",
                                    L"Q:\\sub\\..",
                                    L"Q:/sub/../.",
                                    L"\\\\?\\Q:\\",
                                    L"\\\\?\\Q:\\.",
                                    L"\\\\?\\Q:\\sub\\..",
                                    L"\\\\.\\Q:\\",
                                    L"\\\\?\\UNC\\server\\share\\",
                                    L"\\\\server\\share"};
    for (const wchar_t* path : roots) {
        EXPECT_FALSE(DeleteFolder(path, true)) << Utf8(path);
        ASSERT_TRUE(Exists(kept)) << Utf8(path);
    }
    EXPECT_TRUE(DeleteFolder(L"Q:\\sub\\.\\", true));
    EXPECT_FALSE(Exists(L"Q:\\sub"));
    EXPECT_TRUE(Exists(kept));
}

TEST(Folders, ProgramFolderFallsBackToTheCommonPath) {
    const auto set = [](const wchar_t* name, const wchar_t* text) {
        SetRegistryText(HKEY_LOCAL_MACHINE, kProductKey, name, text);
    };
    set(L"ProgramPath", L"C:\\Common\\");
    set(L"ProgramPath64", L"C:\\Wide");
    EXPECT_EQ(GetProgramFolder(), L"C:\\Wide\\");
    EXPECT_EQ(GetProgramFolder32(), L"C:\\Common\\");

    set(L"ProgramPath64", L"");
    set(L"ProgramPath32", L"C:\\Narrow");
    EXPECT_EQ(HostProgram::InFolder(GetProgramFolder64(), L"helper.exe").path, L"C:\\Common\\helper.exe");
    EXPECT_EQ(GetProgramFolder32(), L"C:\\Narrow\\");

    RegDeleteTreeW(HKEY_LOCAL_MACHINE, kProductKey.c_str());
    EXPECT_EQ(HostProgram::InFolder(GetProgramFolder64(), L"helper.exe").path, L"");
}

TEST(TempFiles, LiveInTheWorkingFolderAndGoWithTheirGuards) {
    const std::wstring working = TestPath(L"temp\\") + L"Zavitek\\Quillharbor7\\";
    SetEnvironmentVariableW(L"TMP", TestPath(L"temp").c_str());
    ASSERT_EQ(GetWorkingFolder(), working);

    std::wstring handedOn;
    {
        TempFileGuard file{CreateTempFile(L"ZAM")};
        EXPECT_TRUE(file.Path().starts_with(working + L"ZAM") && FileExists(file.Path()));
        file.Reset(CreateTempFile(L"ZAM"));
        SetFileAttributesW(file.Path().c_str(), FILE_ATTRIBUTE_READONLY);
        handedOn = TempFileGuard{CreateTempFile(L"AAA")}.Release();

        const TempFolderGuard own{L"@ZAV@01"}, foreign{L"Foreign"};
        EXPECT_TRUE(standin::WriteWholeFile(own.Path() + L"part", "x"));
    }
    EXPECT_THAT(ListFolder(working), ElementsAre(FileNameOf(handedOn), L"Foreign"));

    EXPECT_TRUE(IsJobFolder(working + L"@ZAV@01\\"));
    for (const std::wstring& other : {working, working + L"@ZAV@01\\..", working + L"@ZAV@01/..", working + L"x@ZAV@01",
                                      working + L"sub\\@ZAV@01", TestPath(L"@ZAV@01"), std::wstring{}}) {
        EXPECT_FALSE(IsJobFolder(other)) << Utf8(other);
    }
}

TEST(TempFiles, AFolderWhoseDeleterHasGoneIsTakenOverAndOneThatIsHeldIsNot) {
    const std::wstring working = GetWorkingFolder();
    for (const std::wstring name : {L"@ZAV@held", L"@ZAV@abandoned"}) {
        ASSERT_TRUE(CreateDirectoryW((working + name).c_str(), nullptr));
        ASSERT_TRUE(CreateDirectoryW((working + name + L"\\a").c_str(), nullptr));
        ASSERT_TRUE(standin::WriteWholeFile(working + name + L"\\a\\part", "x"));
        ASSERT_TRUE(standin::WriteWholeFile(working + name + L".deleting", ""));
    }
    // As the deleter of another conversion holds it.
    const UniqueHandle held{
        CreateFileW((working + L"@ZAV@held.deleting").c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr)};
    ASSERT_TRUE(held);

    { const TempFolderGuard own{L"@ZAV@own"}; }
    EXPECT_TRUE(WaitUntil([&] {
        return ListFolder(working) == std::vector<std::wstring>{L"@ZAV@held", L"@ZAV@held.deleting"};
    }));
}

TEST(Files, NameTheAssociatedProgramAndItsVersionTexts) {
    const std::wstring docprint = L"C:\\Program Files\\Docprint\\docprint.exe";
    // Also for a document whose path is longer than a path may be.
    const std::wstring longName = L"a folder on the way\\" + std::wstring(230, L'n');
    for (const std::wstring& name : {std::wstring{L"a b.prnto"}, longName + L".prnto"}) {
        const HostProgram host = HostProgram::AssociatedWith(WriteDocument(name).c_str());
        EXPECT_EQ(host.path, docprint);
        EXPECT_EQ(host.name, L"docprint.exe");
    }
    std::wstring program = L"untouched";
    EXPECT_LE(GetExecutableNameForFile(WriteDocument(L"a.unregistered").c_str(), program), 32);
    EXPECT_LE(GetExecutableNameForFile(WriteDocument(longName + L".unregistered").c_str(), program), 32);
    EXPECT_EQ(program, L"untouched");

    const std::wstring kernel = GetModulePath(GetModuleHandleW(L"kernel32"));
    EXPECT_EQ(GetFileVersionString(kernel, L"OriginalFilename"), L"kernel32.dll");
    EXPECT_EQ(GetFileVersionString(kernel, std::wstring(1000, L'x')), L"");
    EXPECT_EQ(GetFileVersionString(docprint, L"FileDescription"), L"");
}

}  // namespace
}  // namespace zav::ornivex::printer::test
