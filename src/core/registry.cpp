#include "core/registry.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <vector>

namespace zav::ornivex {
namespace {

// The data of a value of one of `types`; empty when there is none.
std::vector<BYTE> ReadValue(const UniqueKey& key, const wchar_t* name, std::initializer_list<DWORD> types,
                            DWORD likelySize) {
    if (!key) return {};
    std::vector<BYTE> data(likelySize);
    for (;;) {
        DWORD type = REG_NONE;
        auto size = static_cast<DWORD>(data.size());
        const LSTATUS status = RegQueryValueExW(key.Get(), name, nullptr, &type, data.data(), &size);
        data.resize(size);
        if (status == ERROR_MORE_DATA) continue;
        if (status != ERROR_SUCCESS || std::ranges::find(types, type) == types.end()) return {};
        return data;
    }
}

}  // namespace

UniqueKey OpenRegistryKey(HKEY root, const wchar_t* subKey, REGSAM access) {
    HKEY key = nullptr;
    return UniqueKey{RegOpenKeyExW(root, subKey, 0, access, &key) == ERROR_SUCCESS && key != root ? key : nullptr};
}

UniqueKey OpenOrCreateRegistryKey(HKEY root, const wchar_t* subKey, REGSAM access, bool create) {
    UniqueKey key = OpenRegistryKey(root, subKey, access);
    if (!key && create)
        RegCreateKeyExW(root, subKey, 0, nullptr, REG_OPTION_NON_VOLATILE, access, nullptr, key.Put(), nullptr);
    return key;
}

std::optional<std::wstring> ReadRegistryText(HKEY root, const wchar_t* subKey, const wchar_t* name, REGSAM view) {
    const auto data = ReadValue(OpenRegistryKey(root, subKey, KEY_READ | view), name, {REG_SZ, REG_EXPAND_SZ},
                                MAX_PATH * sizeof(wchar_t));
    if (data.empty()) return std::nullopt;
    const std::wstring_view text{reinterpret_cast<const wchar_t*>(data.data()), data.size() / sizeof(wchar_t)};
    return std::wstring{text.substr(0, text.find(L'\0'))};
}

DWORD ReadRegistryBinary(const UniqueKey& key, const wchar_t* name, void* buffer, DWORD size) {
    if (!buffer || size == 0) return 0;
    auto data = ReadValue(key, name, {REG_BINARY}, size);
    if (data.empty()) return 0;
    const DWORD count = std::min(size, static_cast<DWORD>(data.size()));
    data.resize(size);
    std::memcpy(buffer, data.data(), size);
    return count;
}

bool WriteRegistryBinary(HKEY root, const wchar_t* subKey, const wchar_t* name, const void* data, DWORD size,
                         bool create) {
    const UniqueKey key = OpenOrCreateRegistryKey(root, subKey, KEY_WRITE, create);
    return key && RegSetValueExW(key.Get(), name, 0, REG_BINARY, static_cast<const BYTE*>(data), size) == ERROR_SUCCESS;
}

bool CheckRegistryKeyAccess(HKEY root, const wchar_t* subKey) {
    return static_cast<bool>(OpenOrCreateRegistryKey(root, subKey, KEY_READ | KEY_WRITE));
}

}  // namespace zav::ornivex
