#pragma once

#include <windows.h>

#include <string>

namespace zav::ornivex::printer {

/// The application or helper program that does a conversion's work.
struct HostProgram {
    std::wstring name;  ///< The image name.
    std::wstring path;  ///< Empty when the program is not installed.

    static HostProgram InFolder(const std::wstring& folder, const std::wstring& name);
    /// The program that opens `document`; both texts are empty when there is none.
    static HostProgram AssociatedWith(const wchar_t* document);

    /// Clears the error boxes and crash dialogs about one process of the program or, with 0, about any.
    /// Returns their number.
    int ClearDialogs(DWORD pid = 0) const noexcept;

    /// Asks a process of the program to quit and terminates it if it has not within a second. Clears its dialogs.
    void StopHostProcess(DWORD pid) const noexcept;
};

}  // namespace zav::ornivex::printer
