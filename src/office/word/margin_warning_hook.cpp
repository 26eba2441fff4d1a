// The hook procedure runs inside Word, so it uses nothing but constants and its stack.
#include "office/word/margin_warning_hook.h"

#include <algorithm>
#include <string_view>

#include "core/module.h"
#include "system/processes.h"

namespace zav::ornivex::printer {
namespace {

constexpr std::string_view kWarningTitles[] = {"Microsoft Office Word", "Microsoft Word"};
constexpr std::string_view kWarningTexts[] = {
    "are set outside the printable area of the page.  Do you want to continue",
    "Your margins are pretty small",
};

using TextBuffer = char[256];

std::string_view ReadText(HWND window, TextBuffer& buffer) {
    return {buffer, static_cast<std::size_t>(GetWindowTextA(window, buffer, sizeof buffer))};
}

BOOL CALLBACK MarginWarningEnumChildProc(HWND child, LPARAM foundFlag) {
    TextBuffer buffer;
    const std::string_view text = ReadText(child, buffer);
    bool& found = *reinterpret_cast<bool*>(foundFlag);
    found = std::ranges::any_of(kWarningTexts, [text](auto warning) { return text.find(warning) != text.npos; });
    return !found;
}

bool IsMarginWarning(HWND window) {
    TextBuffer buffer;
    if (std::ranges::count(kWarningTitles, ReadText(window, buffer)) == 0) return false;
    bool found = false;
    EnumChildWindows(window, MarginWarningEnumChildProc, reinterpret_cast<LPARAM>(&found));
    return found;
}

LRESULT CALLBACK MarginWarningCBTProc(int code, WPARAM wParam, LPARAM lParam) {
    const LRESULT result = CallNextHookEx(nullptr, code, wParam, lParam);
    const auto window = reinterpret_cast<HWND>(wParam);
    if (code == HCBT_ACTIVATE && IsMarginWarning(window)) {
        if (const HWND yes = GetDlgItem(window, IDYES)) PostMessageW(yes, BM_CLICK, 0, 0);
    }
    return result;
}

}  // namespace

// A hook on each of Word's threads: Word shows its questions on the thread that serves the call, which exists by now.
MarginWarningHook::MarginWarningHook(DWORD wordPid) {
    if (wordPid == 0) return;
    for (const DWORD thread : GetProcessThreadIds(wordPid)) {
        m_hooks.emplace_back(SetWindowsHookExW(WH_CBT, MarginWarningCBTProc, GetLibraryModule(), thread));
        if (!m_hooks.back()) m_hooks.pop_back();
    }
}

}  // namespace zav::ornivex::printer
