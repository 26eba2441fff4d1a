#pragma once

#include <windows.h>

#include <string>

namespace standin::office {

/// A hidden window. The class is registered unless the system has it.
HWND CreateTopLevelWindow(const std::wstring& className, const std::wstring& title, WNDPROC procedure = DefWindowProcW);

/// Shows a modal window and returns when somebody has closed or hidden it.
void ShowDialog(const std::string& className, const std::string& title);

/// Asks in a message box, and tells whether the answer was Yes.
bool AskYesOrNo(const std::string& title, const std::string& text);

/// With `printing-window`: shows the progress window of a print, and returns when somebody has hidden it.
void ShowPrintingWindow();

}  // namespace standin::office
