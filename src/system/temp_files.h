#pragma once

#include <string>
#include <utility>

namespace zav::ornivex::printer {

/// Creates an empty file with a new name that begins with `prefix` in the working folder. Empty on failure.
std::wstring CreateTempFile(const wchar_t* prefix, unsigned* number = nullptr);

/// Whether `folder` is a job's own: it lies in the working folder and its name begins with the job marker.
bool IsJobFolder(const std::wstring& folder);

/// Deletes a file at the end of its scope, unless it was handed on.
class TempFileGuard {
public:
    explicit TempFileGuard(std::wstring path = {}) : m_path{std::move(path)} {}
    TempFileGuard(const TempFileGuard&) = delete;
    TempFileGuard& operator=(const TempFileGuard&) = delete;
    ~TempFileGuard() { Reset(); }

    const std::wstring& Path() const { return m_path; }
    /// Deletes the present file and takes charge of `path`.
    void Reset(std::wstring path = {});
    /// Leaves the file to someone else.
    std::wstring Release() { return std::exchange(m_path, {}); }

private:
    std::wstring m_path;
};

/// Creates a job's own folder, and deletes it with all in it at the end of its scope, as DeleteJobFolder does. Any
/// other folder is left alone.
class TempFolderGuard {
public:
    /// `name`, which begins with the job marker, is that of the folder within the working folder.
    explicit TempFolderGuard(const std::wstring& name);
    TempFolderGuard(const TempFolderGuard&) = delete;
    TempFolderGuard& operator=(const TempFolderGuard&) = delete;
    ~TempFolderGuard();

    /// With a trailing backslash.
    const std::wstring& Path() const { return m_path; }

private:
    std::wstring m_path;
};

}  // namespace zav::ornivex::printer
