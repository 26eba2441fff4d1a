#include "office/word/word_print_monitor.h"

#include <algorithm>

#include "system/top_level_windows.h"

namespace zav::ornivex::printer {
namespace {

constexpr std::wstring_view kDialogClassPrefixes[] = {L"bosa_sdm_Microsoft", L"bosa_sdm_Mso96", L"bosa_sdm_msword"};

bool IsWordDialog(HWND window) {
    const std::wstring className = GetWindowClass(window);
    return std::ranges::any_of(kDialogClassPrefixes, [&](auto prefix) { return className.starts_with(prefix); });
}

}  // namespace

CWordPrintMonitor::CWordPrintMonitor() : DialogWatchMonitor{IsWordDialog} {}

}  // namespace zav::ornivex::printer
