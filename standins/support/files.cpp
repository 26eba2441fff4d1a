/*
 * Reads and replaces whole files, and makes up scratch paths whose files go away with their
 * object. Reading and writing both go through Open, whose handle closes itself on every return.
 */
#include "support/files.h"

#include <windows.h>

#include <atomic>

namespace standin {
namespace {

using File = std::unique_ptr<void, decltype(&CloseHandle)>;

File Open(const std::wstring& path, DWORD access, DWORD disposition) {
    const HANDLE file = CreateFileW(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                    nullptr, disposition, 0, nullptr);
    // CreateFileW reports failure with a value that is not null. Turned into null, it lets callers
    // test the pointer and keeps CloseHandle from being called on it.
    return {file == INVALID_HANDLE_VALUE ? nullptr : file, CloseHandle};
}

}  // namespace

std::optional<std::string> ReadWholeFile(const std::wstring& path) {
    const File file = Open(path, GENERIC_READ, OPEN_EXISTING);
    if (!file) return std::nullopt;
    std::string bytes(GetFileSize(file.get(), nullptr), '\0');
    DWORD read = 0;
    if (!ReadFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr)) return std::nullopt;
    bytes.resize(read);
    return bytes;
}

bool WriteWholeFile(const std::wstring& path, std::string_view bytes) {
    DeleteFileW(path.c_str());
    // CREATE_NEW fails if the name still exists after the deletion, so the bytes of an existing
    // file stay untouched.
    const File file = Open(path, GENERIC_WRITE, CREATE_NEW);
    DWORD written = 0;
    return file && WriteFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
}

ScratchFile::ScratchFile(std::wstring_view extension) {
    static std::atomic<int> count;
    CreateDirectoryW(kHome.c_str(), nullptr);
    // The counter keeps apart the paths that one thread makes within the same tick. No file is
    // created here, only its folder.
    m_path = kHome + L"scratch-" + std::to_wstring(GetCurrentThreadId()) + L'-' + std::to_wstring(GetTickCount64()) +
             L'-' + std::to_wstring(++count);
    m_path += extension;
}

ScratchFile::~ScratchFile() { DeleteFileW(m_path.c_str()); }

}  // namespace standin
