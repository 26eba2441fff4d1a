#include <psapi.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <thread>

#include "support/help_file.h"
#include "support/jobs.h"
#include "support/role_process.h"

namespace zav::ornivex::printer::test {
namespace {

using testing::IsEmpty;

constexpr std::size_t kContentOffsetAt = 88;

// Converts arguments[0], writes the process's peak working set in bytes to arguments[1], and exits with the
// conversion result.
TEST_ROLE(ConvertAndNotePeakMemory) {
    CPrintJob job{Product()};
    const Outcome outcome = Convert(job, arguments[0]);
    PROCESS_MEMORY_COUNTERS memory{};
    GetProcessMemoryInfo(GetCurrentProcess(), &memory, sizeof memory);
    standin::WriteWholeFile(arguments[1], std::to_string(memory.PeakWorkingSetSize));
    return outcome.conversion;
}

// A sound help file whose content begins `padding` bytes later than it would. The padding is never written, so where
// the file system allows, it takes no room on the disk.
std::wstring WritePaddedHelpFile(std::uint64_t padding) {
    const std::string bytes = HelpFile{}.Build();
    std::uint32_t content = 0;
    std::memcpy(&content, bytes.data() + kContentOffsetAt, sizeof content);
    const std::wstring path = WriteTestFile(L"padded.chm", Patched(bytes.substr(0, content), kContentOffsetAt,
                                                                   static_cast<std::uint32_t>(content + padding)));
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    LARGE_INTEGER end{.QuadPart = static_cast<LONGLONG>(content + padding)};
    DWORD written = 0;
    EXPECT_TRUE(SetFilePointerEx(file, end, nullptr, FILE_BEGIN) &&
                WriteFile(file, bytes.data() + content, static_cast<DWORD>(bytes.size() - content), &written, nullptr));
    CloseHandle(file);
    return path;
}

std::uint64_t PeakMemoryOfConverting(const std::wstring& help) {
    const std::wstring peak = TestPath(L"peak");
    EXPECT_EQ(RoleProcess(L"ConvertAndNotePeakMemory", {help, peak}).Wait(), prnConversionSuccess);
    return std::stoull(ReadWholeFile(peak).value_or("0"));
}

TEST(CompiledHelp, ALargeHelpFileCostsNoMoreMemoryThanASmallOne) {
    ScriptHost("hh.exe", "file start.htm <p>Start</p>");
    constexpr std::uint64_t kPadding = std::uint64_t{384} << 20;
    const std::uint64_t small = PeakMemoryOfConverting(WritePaddedHelpFile(0));
    const std::wstring large = WritePaddedHelpFile(kPadding);
    const std::uint64_t peak = PeakMemoryOfConverting(large);
    EXPECT_TRUE(DeleteFileW(large.c_str()));
    EXPECT_GT(small, 0u);
    EXPECT_LT(peak, small + (std::uint64_t{16} << 20))
        << "small " << (small >> 20) << " MB, large " << (peak >> 20) << " MB";
    ExpectNothingLeftBehind(L"hh.exe");
}

std::vector<std::string> PageNames(std::size_t count) {
    std::vector<std::string> names;
    for (std::size_t number = 0; number < count; ++number) names.push_back("/page" + std::to_string(number) + ".htm");
    return names;
}

// What the files below the working folder hold, counted until a stop is set.
class FolderPeak {
public:
    FolderPeak() : m_counting{[this] { Count(); }} {}
    ~FolderPeak() { Stop(); }

    std::uint64_t Stop() {
        m_stop = true;
        if (m_counting.joinable()) m_counting.join();
        return m_peak;
    }

private:
    static std::uint64_t BytesIn(const std::wstring& folder) {
        std::uint64_t bytes = 0;
        WIN32_FIND_DATAW entry;
        const HANDLE search = FindFirstFileW((folder + L"*").c_str(), &entry);
        for (bool more = search != INVALID_HANDLE_VALUE; more; more = FindNextFileW(search, &entry)) {
            const std::wstring name = entry.cFileName;
            if (name == L"." || name == L"..") continue;
            bytes += entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY
                         ? BytesIn(folder + name + L'\\')
                         : std::uint64_t{entry.nFileSizeHigh} << 32 | entry.nFileSizeLow;
        }
        if (search != INVALID_HANDLE_VALUE) FindClose(search);
        return bytes;
    }

    void Count() {
        while (!m_stop) {
            m_peak = std::max(m_peak, BytesIn(WorkingFolder()));
            Sleep(5);
        }
    }

    std::atomic<bool> m_stop = false;
    std::uint64_t m_peak = 0;
    std::thread m_counting;
};

TEST(CompiledHelp, WhatAHelpFileWouldUnpackToIsHeldToTheBudgetOfItsSize) {
    constexpr std::size_t kContent = 1 << 20;
    CPrintJob job{Product()};
    // One megabyte under 2,000 names: the directory says so before anything is unpacked.
    {
        const FolderPeak peak;
        EXPECT_EQ(Convert(job, WriteTestFile(L"names.chm", ListingHelpFile(PageNames(2000), kContent))),
                  FailedWith(prnConversionCannotCreateTempData));
        EXPECT_THAT(ReadJournal("hh.exe"), IsEmpty());
        ExpectNothingLeftBehind(L"hh.exe");
    }
    // A directory that the walk cannot finish, but which the unpacker follows: what it writes is weighed.
    {
        FolderPeak peak;
        EXPECT_EQ(Convert(job, WriteTestFile(L"damaged.chm", ListingHelpFile(PageNames(2000), kContent, true))),
                  FailedWith(prnConversionCannotCreateTempData));
        EXPECT_LT(peak.Stop(), std::uint64_t{512} << 20);
        ExpectNothingLeftBehind(L"hh.exe");
    }
    // A page under many names converts.
    ASSERT_EQ(Convert(job, WriteTestFile(L"fits.chm", ListingHelpFile(PageNames(2000), 100))), kConverted);
    ExpectNothingLeftBehind(L"hh.exe");
}

TEST(CompiledHelp, AHelpFileOfTinyChunksEndsWithinItsTimeOut) {
    // Chunks of 23 bytes, each with an entry whose name reaches 64 KB past it.
    constexpr std::uint32_t kChunkSize = 23;
    constexpr std::uint32_t kChunks = (32u << 20) / kChunkSize;
    const auto u32 = [](std::uint32_t value) { return std::string(reinterpret_cast<const char*>(&value), 4); };
    std::string chunk = "PMGL" + std::string(16, 0) + EncInt(1 << 16);
    std::string directory =
        Patched(Patched(Patched("ITSP" + std::string(80, 0), 16, kChunkSize), 36, kChunks - 1), 44, kChunks);
    directory.reserve(directory.size() + std::size_t{kChunks} * kChunkSize);
    for (std::uint32_t number = 0; number < kChunks; ++number) directory += chunk;
    std::string header = Patched(Patched(Patched("ITSF" + std::string(92, 0), 4, 3), 72, 96), 80,
                                 static_cast<std::uint32_t>(directory.size()));
    header = Patched(header, 88, static_cast<std::uint32_t>(96 + directory.size()));
    const std::wstring help = WriteTestFile(L"tiny.chm", header + directory + u32(3) + Topic("start.htm"));

    ScriptHost("hh.exe", "file start.htm <p>Start</p>");
    CPrintJob job{Product()};
    constexpr long kFileTimeout = 4000;
    job.SetInitializationTimeout(2000);
    job.SetFileConversionTimeout(kFileTimeout);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_NE(Convert(job, help), kConverted);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds{kFileTimeout + 3000});
    ExpectNothingLeftBehind(L"hh.exe");
}

}  // namespace
}  // namespace zav::ornivex::printer::test
