#include "printer/installed_printer.h"

namespace zav::ornivex::printer::test {
namespace {

using testing::ElementsAre;

constexpr const char* kLibrary = "zavdsign.dll";

prnResult Create(CPDFSetting& setting) {
    return ThrownCode([&] {
        setting.SignatureCreateDigitalID(L"a", L"b", L"c", L"d", nullptr, L"f", L"g", prnSigKey2048Bits, 0xFD);
    });
}

prnResult Export(CPDFSetting& setting) {
    return ThrownCode([&] { setting.SignatureExportCertificate(L"x", L"y", L"z"); });
}

TEST(DigitalId, TheSignatureLibraryGetsTheArgumentsAndItsResultsAreMapped) {
    const auto setting = LoadSetting();
    EXPECT_EQ(Create(*setting), prnSuccess);
    EXPECT_EQ(Export(*setting), prnSuccess);
    EXPECT_THAT(JournalEntries(kLibrary, "call "), ElementsAre("ZAVDCREATE", "ZAVDEXPORT"));
    EXPECT_THAT(JournalEntries(kLibrary, "argument "),
                ElementsAre("a", "b", "c", "d", "(null)", "f", "g", "1", "5", "x", "y", "z"));
    EXPECT_EQ(GetModuleHandleA(kLibrary), nullptr);

    const std::tuple<int, prnResult, prnResult> results[] = {
        {1, prnUnknownError, prnUnknownError},       {-1, prnUnknownError, prnInvalidParameter},
        {-2, prnInternalError, prnInvalidParameter}, {-3, prnUnknownError, prnInvalidParameter},
        {-4, prnUnknownError, prnInternalError},     {-999, prnNotSetUp, prnNotSetUp},
    };
    for (const auto& [result, fromCreate, fromExport] : results) {
        ScriptHost(kLibrary, "result " + std::to_string(result));
        EXPECT_EQ(Create(*setting), fromCreate) << result;
        EXPECT_EQ(Export(*setting), fromExport) << result;
    }
}

TEST(DigitalId, TheLibraryIsSoughtOnThePathButNeverInTheCurrentFolder) {
    const auto setting = LoadSetting();
    const std::wstring moved = TestPath(L"elsewhere\\zavdsign.dll");
    const std::wstring folder = TestPath(L"elsewhere");
    ASSERT_TRUE(MoveFileW((kProgramFolder + L"Security\\zavdsign.dll").c_str(), moved.c_str()));
    ASSERT_TRUE(SetCurrentDirectoryW(folder.c_str()));
    SetEnvironmentVariableW(L"PATH", L".;;C:\\windows");
    EXPECT_EQ(Export(*setting), prnNotSetUp);

    SetEnvironmentVariableW(L"PATH", (L"C:\\windows;" + folder).c_str());
    EXPECT_EQ(Export(*setting), prnSuccess);
    EXPECT_THAT(JournalEntries(kLibrary, "module "), ElementsAre(Utf8(moved)));

    for (const wchar_t* value : {L"ProgramPath", L"ProgramPath64"})
        SetRegistryText(HKEY_LOCAL_MACHINE, kProductKey, value, L"");
    EXPECT_EQ(Export(*setting), prnNotSetUp);
}

}  // namespace
}  // namespace zav::ornivex::printer::test
