// Time and memory of the links writer on large XPS packages.
#include <windows.h>

#include "core/uid.h"
#include "links_writer.h"
#include "measure.h"
#include "support/role_process.h"
#include "support/testing.h"
#include "support/xps_package.h"
#include "system/files.h"
#include "system/temp_files.h"
#include "xps/zip_archive.h"

namespace zav::ornivex::printer::test {
namespace {

// The two sizes differ by a factor of ten, as do the entry counts below, so a cost that grows
// faster than the input shows clearly in the ratios.
constexpr int kFewPages = 200;
constexpr int kManyPages = 2000;
/// A page named again and again by the document: a package made to keep the writer busy.
constexpr int kFewEntries = 100'000;
constexpr int kManyEntries = 1'000'000;

std::wstring WritePackage(int pages) {
    return WriteTestFile(std::to_wstring(pages) + L".xps", XpsPackage::WithTextPages(pages).Bytes());
}

// Only the list of references grows with `entries`; they all name the same single page part.
std::wstring WriteRepeatingPackage(int entries) {
    XpsPackage package{{""}};
    std::string references;
    for (int entry = 0; entry < entries; ++entry) references += "<PageContent Source='Pages/1.fpage'/>\n";
    package[kDocumentPart].data = "<FixedDocument>" + references + "</FixedDocument>";
    return WriteTestFile(L"repeating" + std::to_wstring(entries) + L".xps", package.Bytes());
}

// Into a folder that is deleted again, as the links writer has to.
void Unpack(const std::wstring& package) {
    // A new identifier for each call keeps the runs apart. The guard goes at the end of the
    // function, so deleting the folder is part of the measured time.
    const TempFolderGuard folder{core::CUID{}.GetText()};
    ZipArchive archive{package};
    // One budget, derived from the package's size, is shared by all entries rather than renewed
    // for each.
    UnpackBudget budget{FileSize(package)};
    ZipEntryInfo entry;
    for (std::size_t index = 0; index < archive.EntryCount(); ++index) {
        Insist(archive.GetZipEntryInfo(index, entry) == ZipResult::kOk &&
                   archive.ExtractZipEntry(entry, folder.Path(), budget) == ZipResult::kOk,
               "unpacking");
    }
}

}  // namespace

extern "C" int wmain() {
    // The memory figures come from processes that play a role. Such a process must leave here,
    // before it builds packages or measures anything itself.
    if (const auto exitCode = PlayRequestedRole()) return *exitCode;

    const std::wstring few = WritePackage(kFewPages), many = WritePackage(kManyPages);
    std::vector<double> againstUnpacking, growth;
    for (int run = 0; run < 3; ++run) {
        const double perPageOfFew = LinksWriterSeconds(few) / kFewPages;
        const double links = LinksWriterSeconds(many);
        againstUnpacking.push_back(links / Seconds([&] { Unpack(many); }));
        // LinksWriterSeconds has already waited for its own remains, but Unpack ran after that.
        AwaitCleanUp();
        // Time per page of the large package over that of the small one. 200 pages in 0.2 s and
        // 2,000 in 2 s give 1; quadratic growth would take 20 s and give 10.
        growth.push_back(links / kManyPages / perPageOfFew);
    }
    Report("links_vs_unpack_ratio", Median(againstUnpacking));
    Report("links_growth_ratio", Median(growth));

    Report("links_peak_mb", LinksWriterPeakMegabytes(many));

    const std::wstring fewEntries = WriteRepeatingPackage(kFewEntries),
                       manyEntries = WriteRepeatingPackage(kManyEntries);
    const double fewSeconds = MedianOf(3, [&] { return LinksWriterSeconds(fewEntries); });
    const double manySeconds = MedianOf(3, [&] { return LinksWriterSeconds(manyEntries); });
    Report("repeated_pages_seconds", manySeconds);
    // Per entry again, so 1 stands for linear time.
    Report("repeated_pages_growth_ratio", manySeconds / kManyEntries / (fewSeconds / kFewEntries));
    const double fewPeak = LinksWriterPeakMegabytes(fewEntries), manyPeak = LinksWriterPeakMegabytes(manyEntries);
    Report("repeated_pages_peak_mb", manyPeak);
    // Not divided by the number of entries, unlike the time: 1 means that memory stays flat, and
    // near 10 that it grows with the entries.
    Report("repeated_pages_memory_growth_ratio", manyPeak / fewPeak);
    return 0;
}

}  // namespace zav::ornivex::printer::test
