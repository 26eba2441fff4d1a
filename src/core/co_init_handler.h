#pragma once

#include <objbase.h>

#include <utility>

namespace zav::ornivex::core {

/// COM initialisation of the calling thread, undone at the end of the scope if it succeeded.
class CCoInitHandler {
public:
    CCoInitHandler() = default;
    CCoInitHandler(const CCoInitHandler&) = delete;
    CCoInitHandler& operator=(const CCoInitHandler&) = delete;
    ~CCoInitHandler() { Uninitialize(); }

    HRESULT Initialize(DWORD mode) {
        if (m_initialized) return S_OK;
        const HRESULT result = CoInitializeEx(nullptr, mode);
        m_initialized = SUCCEEDED(result);
        return result;
    }

    void Uninitialize() {
        if (std::exchange(m_initialized, false)) CoUninitialize();
    }

private:
    bool m_initialized = false;
};

}  // namespace zav::ornivex::core
