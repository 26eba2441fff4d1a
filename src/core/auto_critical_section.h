#pragma once

#include <windows.h>

#include <utility>

namespace zav::ornivex::core {

/// Undoes at the end of its scope whatever it did to the caller's critical section: entering it, initialising it.
class CAutoCriticalSection {
public:
    CAutoCriticalSection(CRITICAL_SECTION* section, bool initialize) : m_section{section} {
        if (initialize) Init();
    }
    CAutoCriticalSection(const CAutoCriticalSection&) = delete;
    CAutoCriticalSection& operator=(const CAutoCriticalSection&) = delete;
    ~CAutoCriticalSection() {
        Leave();
        Delete();
    }

    void Init() {
        if (!std::exchange(m_initialized, true)) InitializeCriticalSection(m_section);
    }

    void Delete() {
        if (std::exchange(m_initialized, false)) DeleteCriticalSection(m_section);
    }

    void Enter() {
        if (!std::exchange(m_held, true)) EnterCriticalSection(m_section);
    }

    bool TryEnter() { return m_held = m_held || TryEnterCriticalSection(m_section); }

    void Leave() {
        if (std::exchange(m_held, false)) LeaveCriticalSection(m_section);
    }

private:
    CRITICAL_SECTION* m_section;
    bool m_initialized = false;
    bool m_held = false;
};

}  // namespace zav::ornivex::core
