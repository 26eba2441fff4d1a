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

/// The account's temporary folder: one that is its own where the system gives one (GetTempPath2W), else the one of
/// its environment, which for the system's account is the machine's.
std::wstring GetTempFolder();
/// The machine's temporary folder, as the system's environment in the registry names it.
std::wstring GetMachineTempFolder();
/// The product's two levels of sub-folders below `base`, created when missing.
std::wstring MakeProductFolder(const std::wstring& base);
/// The same below the machine's temporary folder, where every account works: each level is made with rights that let
/// only the system's account and the administrators change or list it. Others may add files and folders, which their
/// makers alone may use.
std::wstring MakeMachineProductFolder(const std::wstring& base);
/// Whether the two levels of a product folder are trusted (IsTrustedFolder), so its files may be.
bool IsTrustedProductFolder(const std::wstring& folder);
/// Where the library keeps its temporary files; created when missing. An account whose temporary folder is the
/// machine's works in a folder of its own within the machine's product folder. Empty when that place is not trusted:
/// another account owns or may change it, or it is a link.
std::wstring GetWorkingFolder();

}  // namespace zav::ornivex::printer
