// Time and memory of the links writer on packages made to cost much, each at
// two sizes, the larger unpacking to kScale times what the smaller does: one
// address over many areas (the figures of a Path and the Paths of a Canvas),
// entry names that make folders in folders, and one Path of many figures.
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
constexpr std::size_t kFewFigureBytes = 2'000'000;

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

/// Figures of an address that makes no record, as in the address package. Gives
/// what the package unpacks to in `unpacked`.
std::wstring WriteFiguresPackage(std::size_t bytes, double& unpacked) {
    constexpr std::string_view kFigure = "M 0,0 L 9,0 9,9 0,9 Z ";
    XpsPackage package{{"<Path FixedPage.NavigateUri='mailto:a' Data=''/>"}};
    ZipEntry& page = package["Documents/1/Pages/1.fpage"];
    page.repeated = {.at = page.data.find("'/>"),
                     .text = std::string{kFigure},
                     .count = static_cast<std::uint32_t>(bytes / kFigure.size())};
    unpacked = static_cast<double>(bytes);
    return WriteTestFile(L"figures" + std::to_wstring(bytes) + L".xps", package.Bytes());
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

    // A page's figures cost memory in proportion to their bytes, and little of it.
    double fewBytes = 0;
    double manyBytes = 0;
    const std::wstring fewFigures = WriteFiguresPackage(kFewFigureBytes, fewBytes);
    const std::wstring manyFigures = WriteFiguresPackage(kScale * kFewFigureBytes, manyBytes);
    const double fewAbove = LinksWriterPeakMegabytes(fewFigures) - emptyPeak;
    const double manyAbove = LinksWriterPeakMegabytes(manyFigures) - emptyPeak;
    constexpr double kBytesPerMegabyte = 1 << 20;
    Report("figures_memory_per_unpacked_byte", manyAbove * kBytesPerMegabyte / manyBytes);
    Report("figures_memory_growth_ratio", (manyAbove / manyBytes) / (fewAbove / fewBytes));
    return 0;
}

}  // namespace zav::ornivex::printer::test
