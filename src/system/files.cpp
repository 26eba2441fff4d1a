#include "system/files.h"

#include <shellapi.h>
#include <shlwapi.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <cwchar>
#include <vector>

#include "core/errors.h"
#include "core/stopwatch.h"
#include "core/unicode.h"
#include "core/unique_handle.h"

namespace zav::ornivex::printer {
namespace {

bool HasAttribute(const std::wstring& path, DWORD attribute) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & attribute);
}

bool RemoveStubbornly(decltype(&DeleteFileW) remove, const std::wstring& path) {
    return remove(path.c_str()) || (SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL) && remove(path.c_str()));
}

/// Stops going through folders once `limitMs` have passed on `clock`, unless that is 0.
bool DeleteTree(const std::wstring& folder, const Stopwatch& clock, DWORD limitMs) {
    if (HasAttribute(folder, FILE_ATTRIBUTE_REPARSE_POINT))
        return RemoveDirectoryW(folder.c_str()) || DeleteFileW(folder.c_str());

    Attempt([&] {
        WIN32_FIND_DATAW entry;
        const Unique<HANDLE, &FindClose> search{FindFirstFileW((folder + L"\\*.*").c_str(), &entry)};
        for (bool more = static_cast<bool>(search); more && !clock.HasReached(limitMs);
             more = FindNextFileW(search.Get(), &entry)) {
            const std::wstring name = entry.cFileName;
            if (name == L"." || name == L"..") continue;
            if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
                DeleteTree(folder + L'\\' + name, clock, limitMs);
            } else {
                RemoveFile(folder + L'\\' + name);
            }
        }
    });
    return RemoveStubbornly(RemoveDirectoryW, folder);
}

std::wstring WithoutTrailingSeparators(const std::wstring& path) {
    return path.substr(0, path.find_last_not_of(L"\\/") + 1);
}

// A resolved path still holds "." or ".." only after a prefix that turns resolving off, as "\\?\" does.
bool IsRootOrUnresolved(const std::wstring& folder) {
    std::wstring_view rest = folder;
    bool share = rest.starts_with(L"\\\\");
    for (const std::wstring_view prefix : {L"\\\\?\\UNC\\", L"\\\\?\\", L"\\\\.\\"}) {
        if (!rest.starts_with(prefix)) continue;
        rest.remove_prefix(prefix.size());
        share = prefix.ends_with(L"UNC\\");
        break;
    }
    std::vector<std::wstring_view> elements;
    for (std::size_t start = 0; start < rest.size();) {
        const std::size_t end = std::min(rest.find_first_of(L"\\/", start), rest.size());
        if (end > start) elements.push_back(rest.substr(start, end - start));
        start = end + 1;
    }
    const auto unresolved = [](std::wstring_view element) { return element == L"." || element == L".."; };
    // A drive or a volume is one element, a server's share two.
    if (elements.size() <= (share ? 2u : 1u) || std::ranges::any_of(elements, unresolved)) return true;

    // Or a volume mounted on a folder.
    wchar_t volume[MAX_PATH];
    return GetVolumePathNameW(folder.c_str(), volume, MAX_PATH) &&
           lstrcmpiW(WithoutTrailingSeparators(volume).c_str(), folder.c_str()) == 0;
}

// The file's number on its volume. Where the file system gives it, the 128-bit identifier, as the 64-bit index is not
// unique on every file system; else the 64-bit index in the identifier's low half. The two forms are kept apart, so
// that one never passes for the other.
struct FileIdentity {
    bool hasLongId;
    std::uint64_t volumeSerialNumber;
    std::array<std::uint8_t, 16> id;

    bool operator==(const FileIdentity&) const = default;
};

// FILE_ID_INFO and the class that asks for it, which the headers declare only for Windows 8 and later.
struct FileIdInformation {
    std::uint64_t volumeSerialNumber;
    std::array<std::uint8_t, 16> fileId;
};
static_assert(sizeof(FileIdInformation) == 24);
constexpr auto kFileIdInfo = static_cast<FILE_INFO_BY_HANDLE_CLASS>(18);

// A file system that does not number its files gives 0, which would make every file the same.
std::optional<FileIdentity> NumberedOrNone(const FileIdentity& identity) {
    if (std::ranges::all_of(identity.id, [](std::uint8_t byte) { return byte == 0; })) return std::nullopt;
    return identity;
}

// Asks for no access beyond the attributes and shares everything, so that a file held open by another program is
// found too; backup semantics let a folder open.
std::optional<FileIdentity> IdentityOf(const std::wstring& path) {
    const UniqueHandle file{CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                        FILE_FLAG_BACKUP_SEMANTICS, nullptr)};
    if (!file) return std::nullopt;
    // Windows 7 knows no such class.
    if (FileIdInformation information{};
        GetFileInformationByHandleEx(file.Get(), kFileIdInfo, &information, sizeof information))
        return NumberedOrNone({true, information.volumeSerialNumber, information.fileId});

    BY_HANDLE_FILE_INFORMATION information{};
    if (!GetFileInformationByHandle(file.Get(), &information)) return std::nullopt;
    FileIdentity identity{false, information.dwVolumeSerialNumber, {}};
    const std::uint64_t index = (std::uint64_t{information.nFileIndexHigh} << 32) | information.nFileIndexLow;
    std::memcpy(identity.id.data(), &index, sizeof index);
    return NumberedOrNone(identity);
}
}  // namespace

bool FileExists(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool DirectoryExists(const std::wstring& path) { return HasAttribute(path, FILE_ATTRIBUTE_DIRECTORY); }

bool IsSameFile(const std::wstring& a, const std::wstring& b) {
    const std::optional<FileIdentity> identity = IdentityOf(a);
    return identity && identity == IdentityOf(b);
}

std::wstring FileOfInput(const std::wstring& input) {
    if (!PathIsURLW(input.c_str())) return input;
    if (!UrlIsFileUrlW(input.c_str())) return {};
    // As long as a path may be.
    std::vector<wchar_t> path(32768);
    auto size = static_cast<DWORD>(path.size());
    return SUCCEEDED(PathCreateFromUrlW(input.c_str(), path.data(), &size, 0)) ? path.data() : std::wstring{};
}

DWORD ReadFileStart(const std::wstring& path, void* buffer, DWORD size) {
    const UniqueHandle file{CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                        FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr)};
    DWORD count = 0;
    return file && ReadFile(file.Get(), buffer, size, &count, nullptr) ? count : 0;
}

std::size_t ReadFileAt(HANDLE file, std::uint64_t offset, std::span<std::uint8_t> into) {
    std::size_t done = 0;
    while (done < into.size()) {
        OVERLAPPED at{};
        at.Offset = static_cast<DWORD>(offset + done);
        at.OffsetHigh = static_cast<DWORD>((offset + done) >> 32);
        const auto count = static_cast<DWORD>(std::min<std::size_t>(into.size() - done, MAXDWORD));
        DWORD read = 0;
        // Short only at the file's end or on an error: either way, what follows cannot be had.
        if (!ReadFile(file, into.data() + done, count, &read, &at) || read == 0) break;
        done += read;
    }
    return done;
}

bool CanWriteFile(const std::wstring& path) {
    constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
    // A file made here goes with its handle.
    if (UniqueHandle{CreateFileW(path.c_str(), GENERIC_WRITE | DELETE, kShareAll, nullptr, CREATE_NEW,
                                 FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr)})
        return true;
    // One that is there is only opened, as its writer would open it, and is left as it is.
    return GetLastError() == ERROR_FILE_EXISTS &&
           UniqueHandle{CreateFileW(path.c_str(), GENERIC_WRITE, kShareAll, nullptr, OPEN_EXISTING, 0, nullptr)};
}

bool RemoveFile(const std::wstring& path) { return RemoveStubbornly(DeleteFileW, path); }

std::optional<std::vector<std::uint8_t>> ReadFileBytes(const std::wstring& path) {
    const UniqueHandle file{CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                        OPEN_EXISTING, 0, nullptr)};
    LARGE_INTEGER size;
    if (!file || !GetFileSizeEx(file.Get(), &size) || size.HighPart != 0) return std::nullopt;
    std::vector<std::uint8_t> bytes(size.LowPart);
    DWORD read = 0;
    if (!ReadFile(file.Get(), bytes.data(), size.LowPart, &read, nullptr) || read != size.LowPart) return std::nullopt;
    return bytes;
}

bool WriteFileBytes(const std::wstring& path, std::string_view bytes) {
    const UniqueHandle file{CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr)};
    DWORD written = 0;
    return file && WriteFile(file.Get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
           written == bytes.size();
}

std::uint64_t FileSize(const std::wstring& path) {
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data)) return 0;
    return std::uint64_t{data.nFileSizeHigh} << 32 | data.nFileSizeLow;
}

bool DeleteFolder(const std::wstring& path, bool recursive) noexcept {
    if (!recursive) return RemoveDirectoryW(path.c_str());
    return DeleteFolderWithin(path, 0);
}

bool DeleteFolderWithin(const std::wstring& path, DWORD limitMs) noexcept {
    return ValueOr(false, [&] {
        // Resolved first: "Q:\sub\.." lists what "Q:\" holds.
        const std::wstring folder = WithoutTrailingSeparators(AbsolutePath(path));
        return !IsRootOrUnresolved(folder) && DeleteTree(folder, Stopwatch{}, limitMs);
    });
}

std::wstring FolderOf(std::wstring_view path) { return std::wstring{path.substr(0, path.rfind(L'\\') + 1)}; }

std::wstring FileNameOf(std::wstring_view path) { return std::wstring{path.substr(path.find_last_of(L"\\/") + 1)}; }

std::wstring LowerCaseExtension(std::wstring_view path) {
    const std::size_t dot = path.find_last_of(L".\\/");
    if (dot == path.npos || path[dot] != L'.' || dot + 1 == path.size()) return {};
    // A dot that begins the name, as in ".doc", starts no extension.
    if (dot == 0 || path[dot - 1] == L'\\' || path[dot - 1] == L'/') return {};
    return ToLower(path.substr(dot));
}

std::wstring WithBackslash(std::wstring folder) {
    if (!folder.empty() && !folder.ends_with(L'\\')) folder += L'\\';
    return folder;
}

std::wstring AbsolutePath(const std::wstring& path) {
    std::wstring full(GetFullPathNameW(path.c_str(), 0, nullptr, nullptr), L'\0');
    const DWORD length = GetFullPathNameW(path.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
    return length > 0 && length < full.size() ? full.substr(0, length) : path;
}

std::wstring GetShortPath(const std::wstring& path) {
    wchar_t shortPath[MAX_PATH];
    const DWORD length = GetShortPathNameW(path.c_str(), shortPath, MAX_PATH);
    return length > 0 && length < MAX_PATH ? shortPath : path;
}

std::wstring GetModulePath(HMODULE module) {
    for (std::wstring path(MAX_PATH, L'\0');; path.resize(2 * path.size())) {
        const DWORD length = GetModuleFileNameW(module, path.data(), static_cast<DWORD>(path.size()));
        if (length < path.size()) return path.substr(0, length);
    }
}

INT_PTR GetExecutableForFile(const wchar_t* document, std::wstring& program) {
    wchar_t path[MAX_PATH]{};
    auto code = reinterpret_cast<INT_PTR>(FindExecutableW(document, nullptr, path));
    // It finds no document whose path is too long, although the program of an existing one goes by its type alone.
    if (code <= HINSTANCE_ERROR && std::wcslen(document) >= MAX_PATH && FileExists(document)) {
        const wchar_t* extension = PathFindExtensionW(document);
        DWORD size = MAX_PATH;
        if (SUCCEEDED(AssocQueryStringW(ASSOCF_NOTRUNCATE, ASSOCSTR_EXECUTABLE, extension, nullptr, path, &size)))
            code = HINSTANCE_ERROR + 1;
    }
    if (code > HINSTANCE_ERROR) program = path;
    return code;
}

INT_PTR GetExecutableNameForFile(const wchar_t* document, std::wstring& program) {
    const INT_PTR code = GetExecutableForFile(document, program);
    if (code > HINSTANCE_ERROR) program = FileNameOf(program);
    return code;
}

std::wstring GetFileVersionString(const std::wstring& path, std::wstring_view name) {
    std::vector<BYTE> resource(GetFileVersionInfoSizeW(path.c_str(), nullptr));
    if (resource.empty() || !GetFileVersionInfoW(path.c_str(), 0, static_cast<DWORD>(resource.size()), resource.data()))
        return {};

    void* value = nullptr;
    UINT length = 0;
    if (!VerQueryValueW(resource.data(), L"\\VarFileInfo\\Translation", &value, &length) || length < sizeof(DWORD))
        return {};
    const auto* translation = static_cast<const WORD*>(value);

    wchar_t query[256];
    std::swprintf(query, std::size(query), L"\\StringFileInfo\\%04X%04X\\%.127ls", translation[0], translation[1],
                  std::wstring{name}.c_str());
    if (!VerQueryValueW(resource.data(), query, &value, &length)) return {};
    const std::wstring_view text{static_cast<const wchar_t*>(value), length};
    return std::wstring{text.substr(0, text.find(L'\0'))};
}

}  // namespace zav::ornivex::printer
