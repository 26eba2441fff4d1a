#include <psapi.h>

#include <cstring>

#include "support/help_file.h"
#include "support/jobs.h"
#include "support/role_process.h"

namespace zav::ornivex::printer::test {
namespace {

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

}  // namespace
}  // namespace zav::ornivex::printer::test
