#include <latch>
#include <ranges>
#include <thread>

#include "support/testing.h"
#include "web/office_suite/soffice.h"

namespace zav::ornivex::printer::test {
namespace {

using namespace testing;

std::vector<std::wstring> ProcessPath() {
    std::wstring path(32'768, L'\0');
    path.resize(GetEnvironmentVariableW(L"PATH", path.data(), static_cast<DWORD>(path.size())));
    std::vector<std::wstring> folders;
    for (const auto folder : std::views::split(path, L';')) folders.emplace_back(folder.begin(), folder.end());
    return folders;
}

// Each converter adds its suite's folders as it is made, and jobs on several threads make theirs at the same time.
TEST(UnoEnvironment, LosesNoFolderWhenConvertersAreMadeAtOnce) {
    constexpr int kThreads = 8, kSuitesEach = 60;
    const auto install = [](int thread, int suite) {
        return L"C:\\" + std::to_wstring(thread) + L'\\' + std::to_wstring(suite) + L'\\';
    };
    SetEnvironmentVariableW(L"PATH", L"C:\\windows");
    std::latch ready{kThreads};
    std::vector<std::jthread> threads;
    for (int thread = 0; thread < kThreads; ++thread) {
        threads.emplace_back([&, thread] {
            ready.arrive_and_wait();
            for (int suite = 0; suite < kSuitesEach; ++suite)
                PrepareUnoEnvironment(
                    {.name = L"soffice.exe", .path = install(thread, suite) + L"program\\soffice.exe"});
        });
    }
    threads.clear();

    std::vector<std::wstring> expected{L"C:\\windows"};
    for (int thread = 0; thread < kThreads; ++thread) {
        for (int suite = 0; suite < kSuitesEach; ++suite) {
            expected.push_back(install(thread, suite) + L"program");
            expected.push_back(install(thread, suite) + L"URE\\bin");
        }
    }
    EXPECT_THAT(ProcessPath(), UnorderedElementsAreArray(expected));
}

}  // namespace
}  // namespace zav::ornivex::printer::test
