#pragma once

#include <windows.h>

#include <string>

namespace zav::ornivex::core {

/// The string values of one registry key.
class CRegistryHandler {
public:
    CRegistryHandler(HKEY root, const wchar_t* subKey) { SetKey(root, subKey); }

    void SetKey(HKEY root, const wchar_t* subKey);
    void SetRoot(HKEY root) { m_root = root; }
    /// Null keeps the present sub-key.
    void SetSubKey(const wchar_t* subKey);

    /// False, with `text` empty, when the value is missing or no string.
    bool GetStringValue(const wchar_t* name, std::wstring& text) const;
    /// An existing REG_EXPAND_SZ value keeps its type. The key is made only when `create` is set.
    bool SetStringValue(const wchar_t* name, const wchar_t* text, bool create) const;

private:
    HKEY m_root = nullptr;
    std::wstring m_subKey;
};

}  // namespace zav::ornivex::core
