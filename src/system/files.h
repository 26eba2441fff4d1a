#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zav::ornivex::printer {

bool FileExists(const std::wstring& path);
bool DirectoryExists(const std::wstring& path);
/// Whether two paths lead to one file, told by the file's identity rather than by the paths' text, so that another
/// spelling, a short name or a hard link is found out. False when either cannot be opened.
bool IsSameFile(const std::wstring& a, const std::wstring& b);
/// The file that a job's input leads to, which the routes read from the disk: the path itself, or the file of a "file:"
/// URL, its escapes decoded; empty for any other URL.
std::wstring FileOfInput(const std::wstring& input);

/// Reads up to `size` bytes from the start of a file, and gives their count; 0 when the file cannot be read.
DWORD ReadFileStart(const std::wstring& path, void* buffer, DWORD size);

/// Reads into `into` what the file holds from `offset` on, and gives how much that was.
std::size_t ReadFileAt(HANDLE file, std::uint64_t offset, std::span<std::uint8_t> into);

/// Whether a program could now write the file `path`: create it, or open it for writing. Leaves behind no file that was
/// not there.
bool CanWriteFile(const std::wstring& path);

/// Deletes a file, also a read-only one.
bool RemoveFile(const std::wstring& path);

/// The whole of a file; none when it cannot be read.
std::optional<std::vector<std::uint8_t>> ReadFileBytes(const std::wstring& path);
/// Creates a file, or replaces what it holds.
bool WriteFileBytes(const std::wstring& path, std::string_view bytes);
/// 0 when there is no such file.
std::uint64_t FileSize(const std::wstring& path);

/// Removes an empty folder or, with `recursive`, a folder and all in it. Links are removed and never followed; a
/// drive's root is refused.
bool DeleteFolder(const std::wstring& path, bool recursive) noexcept;
/// As DeleteFolder with `recursive`, but gives up once `limitMs` have passed, unless that is 0, and leaves the rest.
bool DeleteFolderWithin(const std::wstring& path, DWORD limitMs) noexcept;

/// `path` up to and including its last backslash; empty when it has none.
std::wstring FolderOf(std::wstring_view path);
/// The last element of `path`.
std::wstring FileNameOf(std::wstring_view path);
/// The extension of the last element of `path`, with its dot; empty when nothing follows the dot or the element begins
/// with it.
std::wstring LowerCaseExtension(std::wstring_view path);
/// `folder`, ending in a backslash unless it is empty.
std::wstring WithBackslash(std::wstring folder);
/// `path` resolved against the current folder.
std::wstring AbsolutePath(const std::wstring& path);
/// The short form of the path of an existing file or folder; `path` itself when it has none.
std::wstring GetShortPath(const std::wstring& path);
/// The file of a loaded module; that of the executable for null.
std::wstring GetModulePath(HMODULE module);

/// The program associated with a document, also one whose path is longer than MAX_PATH: its full path, or only its
/// file name. A result of 32 or less is the failure code of FindExecutableW, and leaves `program` as it was.
INT_PTR GetExecutableForFile(const wchar_t* document, std::wstring& program);
INT_PTR GetExecutableNameForFile(const wchar_t* document, std::wstring& program);

/// A string of a program's version resource; empty when there is none.
std::wstring GetFileVersionString(const std::wstring& path, std::wstring_view name);

}  // namespace zav::ornivex::printer
