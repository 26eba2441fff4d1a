/*
 * Lists the papers of a printer driver by asking for their numbers, sizes and names separately and
 * joining the three lists by position.
 */
#include "printer/driver_papers.h"

#include <algorithm>
#include <array>

#include "core/errors.h"

namespace zav::ornivex::printer {
namespace {

int AskDriver(const wchar_t* printerName, WORD capability, void* output) {
    return DeviceCapabilitiesW(printerName, L"FILE", capability, static_cast<wchar_t*>(output), nullptr);
}

template <class Entry>
std::vector<Entry> ReadList(const wchar_t* printerName, WORD capability) {
    // Without an output buffer the driver only tells the count, which sizes the vector for the
    // second call.
    const int count = AskDriver(printerName, capability, nullptr);
    Require(count >= 0, prnUnknownError);
    std::vector<Entry> entries(count);
    Require(AskDriver(printerName, capability, entries.data()) >= 0, prnUnknownError);
    return entries;
}

}  // namespace

std::vector<DriverPaper> ReadDriverPapers(const wchar_t* printerName) {
    const auto numbers = ReadList<WORD>(printerName, DC_PAPERS);
    const auto sizes = ReadList<POINT>(printerName, DC_PAPERSIZE);
    const auto names = ReadList<std::array<wchar_t, kPaperNameLength>>(printerName, DC_PAPERNAMES);

    std::vector<DriverPaper> papers;
    // Stops at the shortest list, so 12 numbers, 12 sizes and 11 names give 11 papers. A name that
    // fills all 64 characters has no terminator, and find then gives its end.
    for (std::size_t i = 0; i < std::min({numbers.size(), sizes.size(), names.size()}); ++i)
        papers.push_back({numbers[i], sizes[i], {names[i].begin(), std::ranges::find(names[i], L'\0')}});
    return papers;
}

}  // namespace zav::ornivex::printer
