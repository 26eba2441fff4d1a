#include "core/registry_handler.h"

#include <cwchar>

#include "core/registry.h"

namespace zav::ornivex::core {

void CRegistryHandler::SetKey(HKEY root, const wchar_t* subKey) {
    SetRoot(root);
    SetSubKey(subKey);
}

void CRegistryHandler::SetSubKey(const wchar_t* subKey) {
    if (subKey) m_subKey = subKey;
}

bool CRegistryHandler::GetStringValue(const wchar_t* name, std::wstring& text) const {
    const auto value = ReadRegistryText(m_root, m_subKey.c_str(), name);
    text = value.value_or(L"");
    return value.has_value();
}

bool CRegistryHandler::SetStringValue(const wchar_t* name, const wchar_t* text, bool create) const {
    const UniqueKey key = OpenOrCreateRegistryKey(m_root, m_subKey.c_str(), KEY_WRITE | KEY_QUERY_VALUE, create);
    if (!key) return false;

    DWORD type = REG_NONE;
    RegQueryValueExW(key.Get(), name, nullptr, &type, nullptr, nullptr);
    if (type != REG_EXPAND_SZ) type = REG_SZ;
    const auto size = static_cast<DWORD>((std::wcslen(text) + 1) * sizeof(wchar_t));
    return RegSetValueExW(key.Get(), name, 0, type, reinterpret_cast<const BYTE*>(text), size) == ERROR_SUCCESS;
}

}  // namespace zav::ornivex::core
