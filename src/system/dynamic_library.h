#pragma once

#include <windows.h>

#include <string>

#include "core/unique_handle.h"

namespace zav::ornivex::printer {

/// A library that is loaded for as long as this object lives. The current folder is never searched.
class DynamicLibrary {
public:
    /// Loads the library at a full path; an empty path loads nothing.
    explicit DynamicLibrary(const std::wstring& path);
    /// Loads one of Windows' own libraries from the system folder.
    static DynamicLibrary FromSystemFolder(const wchar_t* name);
    /// Loads a library from wherever the system would look for it, the folders of PATH included.
    static DynamicLibrary FromSearchPath(const wchar_t* name);

    explicit operator bool() const { return static_cast<bool>(m_module); }

    /// The export as a `Function*`; null when it or the library is missing.
    template <class Function>
    Function* Find(const char* name) const {
        if (!m_module) return nullptr;
        return reinterpret_cast<Function*>(reinterpret_cast<void (*)()>(GetProcAddress(m_module.Get(), name)));
    }

private:
    explicit DynamicLibrary(HMODULE module) : m_module{module} {}

    Unique<HMODULE, &FreeLibrary> m_module;
};

}  // namespace zav::ornivex::printer
