#include "core/monitor_window_base.h"

#include <atomic>
#include <vector>

#include "core/auto_critical_section.h"
#include "core/text.h"

namespace zav::ornivex::core {
namespace {

struct RegisteredClass {
    ATOM atom;
    HINSTANCE instance;
};

std::atomic<unsigned> g_useCount;
CRITICAL_SECTION g_classLock;
std::vector<RegisteredClass> g_classes;

bool EnsureClass(HINSTANCE instance, const wchar_t* className, WNDPROC procedure) {
    if (g_useCount == 0) return false;
    CAutoCriticalSection lock{&g_classLock, false};
    lock.Enter();

    if (WNDCLASSEXW existing{sizeof existing}; GetClassInfoExW(instance, className, &existing)) {
        if (existing.lpfnWndProc == procedure) return true;
        UnregisterClassW(className, instance);
    }

    const WNDCLASSEXW description{
        .cbSize = sizeof description,
        .style = CS_HREDRAW | CS_VREDRAW,
        .lpfnWndProc = procedure,
        .hInstance = instance,
        .hIcon = LoadIconW(nullptr, IDI_APPLICATION),
        .hCursor = LoadCursorW(nullptr, IDC_ARROW),
        .hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1),
        .lpszClassName = className,
    };
    ATOM atom = RegisterClassExW(&description);
    if (!atom) {
        UnregisterClassW(className, instance);
        atom = RegisterClassExW(&description);
    }
    if (atom) g_classes.push_back({atom, instance});
    return atom != 0;
}

}  // namespace

void InitWindowClassRegistry() {
    if (g_useCount++ == 0) InitializeCriticalSection(&g_classLock);
}

void ReleaseWindowClassRegistry() {
    if (g_useCount == 0 || --g_useCount != 0) return;
    DeleteCriticalSection(&g_classLock);
    for (const auto& [atom, instance] : g_classes) UnregisterClassW(MAKEINTATOM(atom), instance);
    g_classes.clear();
}

HWND CMonitorWindowBase::Create(HINSTANCE instance, const wchar_t* className, const wchar_t* title) {
    if (GetWindow()) return m_window;
    if (TextOrEmpty(className).empty() || !EnsureClass(instance, className, StaticWindowProc)) return nullptr;
    m_window = CreateWindowExW(0, className, title ? title : L"", 0, 0, 0, 0, 0, nullptr, nullptr, instance, &m_link);
    return m_window;
}

HWND CMonitorWindowBase::GetWindow() {
    if (!IsWindow(m_window)) m_window = nullptr;
    return m_window;
}

void CMonitorWindowBase::Destroy() {
    if (GetWindow()) DestroyWindow(m_window);
    m_window = nullptr;
}

LRESULT CMonitorWindowBase::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_DESTROY) return DefWindowProcW(window, message, wParam, lParam);
    PostQuitMessage(0);
    return 0;
}

LRESULT CALLBACK CMonitorWindowBase::StaticWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const auto isValid = [](const Link* link) { return link && link->tag == kValidTag; };

    auto* link = reinterpret_cast<Link*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!isValid(link) && message == WM_CREATE && lParam) {
        link = static_cast<Link*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        if (isValid(link)) SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(link));
    }
    try {
        if (isValid(link)) return link->self->WindowProc(window, message, wParam, lParam);
    } catch (...) {
        // An exception must not unwind through the system's frames.
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace zav::ornivex::core
