#include "monitor/exchange_file.h"

#include "core/unique_handle.h"
#include "printer/scrambler.h"
#include "support/record_bytes.h"
#include "support/testing.h"

namespace zav::ornivex::printer::test {
namespace {

using testing::EndsWith;

std::string Scrambled(std::string bytes) {
    ScrambleExchangeData(bytes.data(), bytes.size());
    return bytes;
}

// A file of `length` bytes in which no text is terminated.
std::wstring WriteRawFile(const wchar_t* name, std::uint32_t sizeField, std::size_t length = 27234) {
    std::string bytes(length, 'x');
    PutAt(bytes, 0, sizeField);
    return WriteTestFile(name, Scrambled(bytes));
}

TEST(ExchangeFile, HoldsTheScrambledFileFormWithNarrowHandles) {
    _t_BCastOption record{
        .size = sizeof record, .flags = kJobCanceled, .watchedOverPipe = 1, .processId = 77, .pageTo = -1};
    record.ownerWindow = reinterpret_cast<HWND>(0xFFFFFFFF'80000001);
    record.watcherWindows[9] = reinterpret_cast<HWND>(0x1234);
    record.settings.image.quality = 42;
    record.driverHint[258] = L'h';

    std::wstring path;
    const DWORD number = GetExchangeFilePath(0, path);
    ASSERT_TRUE(WriteExchangeFile(record, path));
    std::string expected(27234, '\0');
    const std::pair<std::size_t, std::uint32_t> fields[] = {
        {0, 27234}, {4, 2}, {8, 0x80000001}, {48, 0x1234}, {52, 1}, {56, 77}, {304, 42}, {25670, ~0u}, {27230, 'h'}};
    for (const auto& [offset, value] : fields) PutAt(expected, offset, value);
    EXPECT_TRUE(ReadWholeFile(path) == Scrambled(expected));

    _t_BCastOption read{};
    ASSERT_TRUE(ReadJobRecord(number, read));
    record.ownerWindow = reinterpret_cast<HWND>(0x80000001);
    EXPECT_TRUE(BytesOf(read) == BytesOf(record));

    record.size = 27234;
    EXPECT_FALSE(WriteExchangeFile(record, path));
    EXPECT_TRUE(ReadWholeFile(path) == Scrambled(expected));
}

TEST(ExchangeFile, EitherSizeIsReadAndTheTextsAreTerminated) {
    for (const std::uint32_t size : {27234, 27278}) {
        _t_BCastOption record{};
        ASSERT_TRUE(ReadExchangeFile(record, WriteRawFile(L"job.tmp", size)));
        EXPECT_EQ(record.size, 27278u);
        EXPECT_EQ(std::wcslen(record.bannerMessage), 511u);
        EXPECT_EQ(std::wcslen(record.digitalIdPassword), 32u);
        for (const wchar_t* path :
             {record.documentName, record.outputFileName, record.driverHint, record.settings.stamps[1].fileName})
            EXPECT_EQ(std::wcslen(path), 259u);
    }
}

TEST(ExchangeFile, ADamagedFileIsAFailedReadThatChangesNothing) {
    const auto before = FilledWith<_t_BCastOption>(7);
    for (const std::wstring& path : {WriteRawFile(L"short", 27234, 27233), WriteRawFile(L"size", 27235),
                                     WriteTestFile(L"empty", ""), TestPath(L"missing")}) {
        _t_BCastOption record = before;
        EXPECT_FALSE(ReadExchangeFile(record, path)) << Utf8(path);
        EXPECT_TRUE(BytesOf(record) == BytesOf(before)) << Utf8(path);
    }
}

TEST(ExchangeFile, IsSoughtInTheUsersFolderThenInTheMachines) {
    const std::wstring environmentKey = L"SYSTEM\\CurrentControlSet\\Control\\Session Manager\\Environment";
    const auto pathOf = [](DWORD number) {
        std::wstring path;
        EXPECT_EQ(GetExchangeFilePath(number, path), number);
        return Utf8(path);
    };
    std::wstring made;
    const DWORD number = GetExchangeFilePath(0, made);
    const std::wstring folder = made.substr(0, made.rfind(L'\\'));
    EXPECT_THAT(Utf8(folder), EndsWith("\\LocalLow\\Zavitek\\Quillharbor7"));
    EXPECT_EQ(pathOf(number), Utf8(made));
    ASSERT_TRUE(DeleteFileW(made.c_str()));

    SetEnvironmentVariableW(L"PLACE", TestPath(L"").c_str());
    SetRegistryText(HKEY_LOCAL_MACHINE, environmentKey, L"TEMP", L"%PLACE%", REG_EXPAND_SZ);
    SetRegistryText(HKEY_LOCAL_MACHINE, environmentKey, L"TMP", L"C:\\windows");
    EXPECT_THAT(pathOf(0x1234), testing::StrCaseEq("C:\\test files\\Zavitek\\Quillharbor7\\ONQ1234.tmp"));
    RegDeleteKeyValueW(HKEY_LOCAL_MACHINE, environmentKey.c_str(), L"TEMP");
    EXPECT_THAT(pathOf(0x1234), testing::StartsWith("C:\\windows\\Zavitek\\"));
    RegDeleteKeyValueW(HKEY_LOCAL_MACHINE, environmentKey.c_str(), L"TMP");
    EXPECT_EQ(pathOf(number), Utf8(made));

    _t_BCastOption record{.size = sizeof record};
    for (const DWORD noJob : {0, 0x10000}) EXPECT_FALSE(ReadJobRecord(noJob, record));
    EXPECT_THAT(ListFolder(folder), testing::IsEmpty());
}

TEST(ExchangeFile, MayHoldSecretsInTheUsersPrivateFileOfTheUsersOwnJob) {
    const struct {
        DWORD processId;
        bool shared, mayHoldSecrets;
    } cases[] = {
        {GetCurrentProcessId(), false, true},
        {GetCurrentProcessId(), true, false},
        {0, false, false},
        {0xFFFFFFF0, false, false},
    };
    for (const auto& row : cases) {
        _t_BCastOption record{.size = sizeof record, .processId = row.processId};
        std::wstring path;
        const DWORD number = GetExchangeFilePath(0, path);
        ASSERT_TRUE(WriteExchangeFile(record, path));
        auto file = ReadJobRecord(number, record);
        ASSERT_TRUE(file);
        if (row.shared) {
            LetEveryoneChange(file->path);
            file = ReadJobRecord(number, record);
        }
        EXPECT_EQ(file->mayHoldSecrets, row.mayHoldSecrets) << "row " << &row - cases;
        DeleteFileW(file->path.c_str());
    }
}

}  // namespace
}  // namespace zav::ornivex::printer::test
