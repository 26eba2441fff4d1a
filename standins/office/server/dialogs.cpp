#include "office/server/dialogs.h"

#include "office/server/host.h"
#include "support/text.h"

namespace standin::office {

HWND CreateTopLevelWindow(const std::wstring& className, const std::wstring& title, WNDPROC procedure) {
    WNDCLASSW windowClass{};
    if (!GetClassInfoW(nullptr, className.c_str(), &windowClass)) {
        windowClass = {.lpfnWndProc = DefWindowProcW, .lpszClassName = className.c_str()};
        RegisterClassW(&windowClass);
    }
    const HWND window = CreateWindowW(className.c_str(), title.c_str(), WS_OVERLAPPEDWINDOW, 0, 0, 400, 300, nullptr,
                                      nullptr, nullptr, nullptr);
    SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure));
    return window;
}

void ShowDialog(const std::string& className, const std::string& title) {
    const HWND window = CreateTopLevelWindow(Wide(className), Wide(title));
    ShowWindow(window, SW_SHOW);
    host::Journal("dialog-shown " + title);
    SetTimer(window, 1, 20, nullptr);
    MSG message{};
    while (IsWindowVisible(window) && GetMessageW(&message, nullptr, 0, 0) > 0) DispatchMessageW(&message);

    if (message.message == WM_QUIT) {
        PostQuitMessage(0);
    } else {
        host::Journal((IsWindow(window) ? "dialog-hidden " : "dialog-closed ") + title);
    }
    DestroyWindow(window);
    if (message.message == WM_QUIT) throw Refusal{RPC_E_DISCONNECTED};
}

bool AskYesOrNo(const std::string& title, const std::string& text) {
    host::Journal("dialog-shown " + title);
    const bool yes = MessageBoxW(nullptr, Wide(text).c_str(), Wide(title).c_str(), MB_YESNO | MB_ICONWARNING) == IDYES;
    host::Journal(yes ? "dialog-answered yes" : "dialog-answered no");
    return yes;
}

void ShowPrintingWindow() {
    if (host::Directions().Has("printing-window")) ShowDialog("#32770", "Printing");
}

}  // namespace standin::office
