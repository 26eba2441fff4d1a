#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "core/unique_handle.h"

namespace zav::ornivex {

/// The key, or none when it cannot be opened with `access`.
UniqueKey OpenRegistryKey(HKEY root, const wchar_t* subKey, REGSAM access);
/// The key, created when it cannot be opened and `create` is set.
UniqueKey OpenOrCreateRegistryKey(HKEY root, const wchar_t* subKey, REGSAM access, bool create = true);

/// A REG_SZ or REG_EXPAND_SZ value, unexpanded. `view` is 0, KEY_WOW64_64KEY or KEY_WOW64_32KEY.
std::optional<std::wstring> ReadRegistryText(HKEY root, const wchar_t* subKey, const wchar_t* name, REGSAM view = 0);

/// Reads at most `size` bytes of a non-empty REG_BINARY value and gives their count, or 0 on failure. The rest of
/// `buffer` becomes zero.
DWORD ReadRegistryBinary(const UniqueKey& key, const wchar_t* name, void* buffer, DWORD size);
bool WriteRegistryBinary(HKEY root, const wchar_t* subKey, const wchar_t* name, const void* data, DWORD size,
                         bool create);

/// Whether the key can be opened, or else created, for reading and writing.
bool CheckRegistryKeyAccess(HKEY root, const wchar_t* subKey);

}  // namespace zav::ornivex
