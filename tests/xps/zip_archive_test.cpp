#include "xps/zip_archive.h"

#include "support/testing.h"
#include "support/xps_package.h"

namespace zav::ornivex::printer::test {
namespace {

using testing::ElementsAre;

std::vector<ZipResult> Unpack(const std::string& archive) {
    ZipArchive zip{WriteTestFile(L"archive.zip", archive)};
    UnpackBudget budget{archive.size()};
    std::vector<ZipResult> results;
    for (std::size_t index = 0; index < zip.EntryCount(); ++index) {
        ZipEntryInfo entry;
        const ZipResult result = zip.GetZipEntryInfo(index, entry);
        results.push_back(result == ZipResult::kOk ? zip.ExtractZipEntry(entry, TestPath(L"out") + L"\\", budget)
                                                   : result);
    }
    return results;
}

WIN32_FILE_ATTRIBUTE_DATA Describe(std::wstring_view name) {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    GetFileAttributesExW(TestPath(name).c_str(), GetFileExInfoStandard, &data);
    return data;
}

TEST(ZipArchive, UnpacksEveryFormOfEntry) {
    const std::string large = RealFont();
    const std::string otherRecord{"xx\1\0?", 5};
    const std::string modifiedAtSecondOne{"UT\5\0\1\1\0\0\0", 9};
    EXPECT_THAT(Unpack(BuildZip({
                    {.name = "a/b/stored", .data = "replaced by the next"},
                    {.name = "/a/b/stored", .data = large, .deflated = false},
                    {.name = "C:\\a\\b\\streamed", .data = large, .dataDescriptor = true},
                    {.name = "x/../../caf\xC3\xA9", .localExtraField = otherRecord + modifiedAtSecondOne},
                    {.name = "folder", .host = 3, .attributes = 040755u << 16},
                    {.name = "locked", .host = 3, .attributes = 0100444u << 16},
                })),
                testing::AllOf(testing::SizeIs(6), testing::Each(ZipResult::kOk)));

    EXPECT_THAT(ListFolder(TestPath(L"out")), ElementsAre(L"a", L"caf\u00E9", L"folder", L"locked"));
    EXPECT_TRUE(ReadWholeFile(TestPath(L"out\\a\\b\\stored")) == large);
    EXPECT_TRUE(ReadWholeFile(TestPath(L"out\\a\\b\\streamed")) == large);
    EXPECT_TRUE(Describe(L"out\\folder").dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY);
    EXPECT_TRUE(Describe(L"out\\locked").dwFileAttributes & FILE_ATTRIBUTE_READONLY);

    const auto modified = [](std::wstring_view name) {
        const FILETIME written = Describe(name).ftLastWriteTime;
        SYSTEMTIME time{};
        FileTimeToSystemTime(&written, &time);
        return std::pair<int, int>{time.wYear, time.wSecond};
    };
    EXPECT_EQ(modified(L"out\\locked"), std::pair(2001, 6));
    EXPECT_EQ(modified(L"out\\caf\u00E9"), std::pair(1970, 1));
}

TEST(ZipArchive, AFailedEntryLeavesNoFileAndSparesTheOthers) {
    std::string archive = BuildZip({
        {.name = "header", .data = "text"},
        {.name = "garbled", .data = "text"},
        {.name = "checksum", .data = "text", .wrongChecksum = true},
        {.name = "secret", .data = "text", .encrypted = true},
        {.name = "sound:stream", .data = "text"},
        {.name = "sound", .data = "text"},
    });
    archive[0] = 'x';
    archive[archive.find("garbled") + 7] = '\xFF';

    using enum ZipResult;
    EXPECT_THAT(Unpack(archive),
                ElementsAre(kBadLocalHeader, kBadData, kBadData, kPasswordNeeded, kCannotCreateFile, kOk));
    EXPECT_THAT(ListFolder(TestPath(L"out")), ElementsAre(L"sound"));
}

}  // namespace
}  // namespace zav::ornivex::printer::test
