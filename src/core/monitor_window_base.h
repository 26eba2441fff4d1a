#pragma once

#include <windows.h>

#include <cstdint>

namespace zav::ornivex::core {

/// Takes one use of the list of window classes that hidden windows register. No window can be made without one.
void InitWindowClassRegistry();
/// Gives a use back; the last one unregisters every listed class.
void ReleaseWindowClassRegistry();

/// A hidden top-level window, which other processes find by its class name, with a virtual window procedure.
class CMonitorWindowBase {
public:
    CMonitorWindowBase() = default;
    CMonitorWindowBase(const CMonitorWindowBase&) = delete;
    CMonitorWindowBase& operator=(const CMonitorWindowBase&) = delete;
    virtual ~CMonitorWindowBase() { Destroy(); }

    /// The existing window, else a new one, else null.
    HWND Create(HINSTANCE instance, const wchar_t* className, const wchar_t* title);
    /// Null once the window is gone.
    HWND GetWindow();
    void Destroy();

protected:
    /// Ends the thread's message loop at WM_DESTROY. An exception leaves the message to the default procedure.
    virtual LRESULT WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

private:
    static constexpr std::uint32_t kValidTag = 0xE71E72E7;

    // What the window's user data points to.
    struct Link {
        std::uint32_t tag;
        CMonitorWindowBase* self;
    };

    static LRESULT CALLBACK StaticWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    HWND m_window = nullptr;
    Link m_link{kValidTag, this};
};

}  // namespace zav::ornivex::core
