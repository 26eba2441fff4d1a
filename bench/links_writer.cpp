/*
 * Runs the links writer on a package, in the calling process for the time and in processes of
 * their own for the peak memory. Those processes play the role below and hand their figure back as
 * the exit code, so a program that asks for the memory has to call PlayRequestedRole first. Both
 * ways end by waiting for the working folder to become empty.
 */
#include "links_writer.h"

#include <windows.h>

#include <psapi.h>

#include "core/uid.h"
#include "measure.h"
#include "support/role_process.h"
#include "support/testing.h"
#include "system/folders.h"
#include "system/temp_files.h"
#include "system/xml_lite_module.h"
#include "xps/links_structure_file.h"

namespace zav::ornivex::printer::test {
namespace {

// Exits with the peak in kilobytes.
TEST_ROLE(PeakOfLinksWriter) {
    WriteLinks(arguments[0]);
    PROCESS_MEMORY_COUNTERS memory{};
    GetProcessMemoryInfo(GetCurrentProcess(), &memory, sizeof memory);
    AwaitCleanUp();
    return static_cast<int>(memory.PeakWorkingSetSize / 1024);
}

}  // namespace

void WriteLinks(const std::wstring& package) {
    // The guard deletes the links file on return; an empty path means that none was written.
    const TempFileGuard links{CreateLinksStructureFile(XmlLiteModule{}, package, core::CUID{}.GetText(), true)};
    Insist(!links.Path().empty(), "writing the links");
}

void AwaitCleanUp() {
    constexpr int kPatienceSteps = 60'000;
    // Once seen empty, as writers in other processes may begin again at once.
    bool empty = false;
    // 60,000 steps of 10 ms allow about ten minutes.
    for (int step = 0; step < kPatienceSteps && !(empty = ListFolder(GetWorkingFolder()).empty()); ++step) Sleep(10);
    Insist(empty, "deleting the unpacked parts");
}

double LinksWriterSeconds(const std::wstring& package) {
    const double seconds = Seconds([&] { WriteLinks(package); });
    // Outside the timed part, as the caller of the links writer does not wait for this.
    AwaitCleanUp();
    return seconds;
}

double LinksWriterPeakMegabytes(const std::wstring& package) {
    const std::wstring role = L"PeakOfLinksWriter";
    const RoleProcess writers[] = {RoleProcess{role, {package}}, RoleProcess{role, {package}},
                                   RoleProcess{role, {package}}};
    std::vector<double> peaks;
    // The exit code is in kilobytes: 51,200 gives 50 MB.
    for (const RoleProcess& writer : writers) peaks.push_back(writer.Wait() / 1024.0);
    // A role that fails in Insist exits with 1, which would read as a tiny peak; a median above 1
    // MB rules that out.
    Insist(Median(peaks) > 1, "measuring the memory");
    return Median(peaks);
}

}  // namespace zav::ornivex::printer::test
