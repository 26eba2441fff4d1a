#include "core/thread_base.h"

#include <process.h>

#include <memory>

#include "core/errors.h"
#include "core/message_pump.h"

namespace zav::ornivex::core {

CThreadBase::~CThreadBase() { WaitWithMessagePump(nullptr, INFINITE); }

bool CThreadBase::Start(bool suspended) {
    const std::scoped_lock lock{m_lock};
    if (IsRunning()) return false;
    m_thread.reset();
    m_hasQueue = false;
    m_earlyMessages.clear();

    const auto thread = std::make_shared<UniqueHandle>();
    *thread = UniqueHandle{
        reinterpret_cast<HANDLE>(_beginthreadex(nullptr, 0, ThreadEntry, this, CREATE_SUSPENDED, &m_threadId))};
    if (!*thread) return false;
    m_thread = thread;
    if (!suspended) Resume();
    return true;
}

DWORD CThreadBase::Resume() {
    const auto thread = Thread();
    return thread ? ResumeThread(thread->Get()) : MAXDWORD;
}

bool CThreadBase::IsRunning() const { return Wait(0) == WAIT_TIMEOUT; }

bool CThreadBase::IsCurrent() const {
    const std::scoped_lock lock{m_lock};
    return m_thread && m_threadId == GetCurrentThreadId() && IsRunning();
}

DWORD CThreadBase::Wait(DWORD ms) const {
    const auto thread = Thread();
    return thread ? WaitForSingleObject(thread->Get(), ms) : WAIT_OBJECT_0;
}

DWORD CThreadBase::WaitWithMessagePump(HWND window, DWORD ms) const {
    return IsRunning() ? WaitForAnyWithMessagePump({Thread()->Get()}, ms, window) : WAIT_OBJECT_0;
}

DWORD CThreadBase::WaitForEventOrEnd(HANDLE event, DWORD ms) const {
    const auto thread = Thread();
    return thread ? WaitForAnyWithMessagePump({event, thread->Get()}, ms) : WAIT_OBJECT_0;
}

bool CThreadBase::PostThreadMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    const std::scoped_lock lock{m_lock};
    if (!IsRunning()) return false;
    if (m_hasQueue) return ::PostThreadMessageW(m_threadId, message, wParam, lParam);
    m_earlyMessages.push_back({nullptr, message, wParam, lParam});
    return true;
}

unsigned __stdcall CThreadBase::ThreadEntry(void* argument) {
    auto& self = *static_cast<CThreadBase*>(argument);
    self.OpenMessageQueue();
    Attempt([&] { self.Run(); });
    return 0;
}

void CThreadBase::OpenMessageQueue() {
    MSG none;
    PeekMessageW(&none, nullptr, WM_USER, WM_USER, PM_NOREMOVE);

    const std::scoped_lock lock{m_lock};
    m_hasQueue = true;
    for (const MSG& early : m_earlyMessages)
        ::PostThreadMessageW(m_threadId, early.message, early.wParam, early.lParam);
}

std::shared_ptr<UniqueHandle> CThreadBase::Thread() const {
    const std::scoped_lock lock{m_lock};
    return m_thread;
}

namespace {

struct NewThreadWork {
    std::function<void()> work;
    HMODULE module = nullptr;
};

DWORD WINAPI RunWork(void* argument) {
    HMODULE module = nullptr;
    {
        const std::unique_ptr<NewThreadWork> owned{static_cast<NewThreadWork*>(argument)};
        module = owned->module;
        Attempt([&] { owned->work(); });
    }
    FreeLibraryAndExitThread(module, 0);
}

}  // namespace

bool RunOnNewThread(std::function<void()> work) {
    auto owned = std::make_unique<NewThreadWork>(NewThreadWork{std::move(work)});
    if (!GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS, reinterpret_cast<const wchar_t*>(&RunWork),
                            &owned->module))
        return false;
    const HANDLE thread = CreateThread(nullptr, 0, RunWork, owned.get(), 0, nullptr);
    if (!thread) {
        FreeLibrary(owned->module);
        return false;
    }
    // The thread owns the work now.
    owned.release();
    CloseHandle(thread);
    return true;
}

}  // namespace zav::ornivex::core
