// Time and memory of the links writer on packages made to cost much, each at
// two sizes, the larger unpacking to kScale times what the smaller does: one
// address over many areas (the figures of a Path and the Paths of a Canvas),
// and entry names that make folders in folders.
#include <windows.h>

#include "links_writer.h"
#include "measure.h"
#include "support/role_process.h"
#include "support/testing.h"
#include "support/xps_package.h"
#include "xps/hostile_packages.h"

namespace zav::ornivex::printer::test {
namespace {

constexpr int kFewAreas = 20'000;
constexpr std::size_t kAddressCharactersPerArea = 10;
constexpr int kFewFolderEntries = 10;
constexpr int kFoldersPerEntry = 100;
constexpr int kScale = 10;

/// The address makes no record, so that the links file, which the budget
/// bounds, does not cut the reading short.
std::wstring WriteAddressPackage(int areas) {
    const std::string address = "mailto:" + std::string(kAddressCharactersPerArea * areas, 'a');
    std::string figures;
    std::string paths;
    for (int area = 0; area < areas; ++area) {
        figures += "M 0,0 L 9,0 9,9 0,9 Z ";
        paths += "<Path Data='M 0,0 L 9,0 9,9 0,9 Z'/>";
    }
    const XpsPackage package{{"<Path FixedPage.NavigateUri='" + address + "' Data='" + figures +
                              "'/><Canvas FixedPage.NavigateUri='" + address + "'>" + paths + "</Canvas>"}};
    return WriteTestFile(L"address" + std::to_wstring(areas) + L".xps", package.Bytes());
}

std::wstring WriteFolderPackage(int entries) {
    XpsPackage package{{""}};
    AddDeepFolders(package, entries, kFoldersPerEntry);
    return WriteTestFile(L"folders" + std::to_wstring(entries) + L".xps", package.Bytes());
}

struct Figures {
    double seconds;
    double growthRatio;  ///< Of the time per unpacked byte.
    double peakMegabytes;
    double fewPeakMegabytes;
};

Figures Measure(const std::wstring& few, const std::wstring& many) {
    const double fewSeconds = MedianOf(3, [&] { return LinksWriterSeconds(few); });
    const double manySeconds = MedianOf(3, [&] { return LinksWriterSeconds(many); });
    return {manySeconds, manySeconds / fewSeconds / kScale, LinksWriterPeakMegabytes(many),
            LinksWriterPeakMegabytes(few)};
}

}  // namespace

extern "C" int wmain() {
    if (const auto exitCode = PlayRequestedRole()) return *exitCode;

    // Memory above that of an empty package grows with what the package unpacks
    // to.
    const double emptyPeak = LinksWriterPeakMegabytes(WriteTestFile(L"empty.xps", XpsPackage{{""}}.Bytes()));
    const Figures address = Measure(WriteAddressPackage(kFewAreas), WriteAddressPackage(kScale * kFewAreas));
    Report("address_seconds", address.seconds);
    Report("address_growth_ratio", address.growthRatio);
    Report("address_peak_mb", address.peakMegabytes);
    Report("address_memory_growth_ratio",
           (address.peakMegabytes - emptyPeak) / (address.fewPeakMegabytes - emptyPeak) / kScale);

    // The folders cost time, and no memory to speak of.
    const Figures folders =
        Measure(WriteFolderPackage(kFewFolderEntries), WriteFolderPackage(kScale * kFewFolderEntries));
    Report("folders_seconds", folders.seconds);
    Report("folders_growth_ratio", folders.growthRatio);
    Report("folders_peak_mb", folders.peakMegabytes);
    Report("folders_memory_growth_ratio", folders.peakMegabytes / folders.fewPeakMegabytes);
    return 0;
}

}  // namespace zav::ornivex::printer::test
