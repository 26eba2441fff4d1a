#pragma once

#include <string>

namespace zav::ornivex::printer {

// Every folder is returned with a trailing backslash, or empty when it is not known.

/// The product's key under HKEY_LOCAL_MACHINE.
std::wstring MakeProductKeyPath();

enum class ProgramPathKind { kCommon, k32Bit, k64Bit };

/// The folder in one of the three program path values.
std::wstring GetProgramPath(ProgramPathKind kind);
/// The folder of the outside libraries.
std::wstring GetProgramFolder();
/// The folders of the helper programs.
std::wstring GetProgramFolder64();
std::wstring GetProgramFolder32();

/// The path of `name` in `folder`; empty when the folder is not known, so that nothing is ever taken from the current
/// folder in its place.
std::wstring PathInFolder(const std::wstring& folder, const std::wstring& name);

/// The user's temporary folder.
std::wstring GetTempFolder();
/// The product's two levels of sub-folders below `base`, created when missing.
std::wstring MakeProductFolder(const std::wstring& base);
/// Where the library keeps its temporary files; created when missing.
std::wstring GetWorkingFolder();

}  // namespace zav::ornivex::printer
