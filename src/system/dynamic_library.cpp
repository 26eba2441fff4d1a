#include "system/dynamic_library.h"

#include <shlwapi.h>

#include <ranges>

#include "system/folders.h"

namespace zav::ornivex::printer {

DynamicLibrary::DynamicLibrary(const std::wstring& path)
    : m_module{path.empty() ? nullptr : LoadLibraryW(path.c_str())} {}

DynamicLibrary DynamicLibrary::FromSystemFolder(const wchar_t* name) {
    wchar_t folder[MAX_PATH]{};
    GetSystemDirectoryW(folder, MAX_PATH);
    return DynamicLibrary{PathInFolder(folder, name)};
}

DynamicLibrary DynamicLibrary::FromSearchPath(const wchar_t* name) {
    if (DynamicLibrary library{LoadLibraryExW(name, nullptr, LOAD_LIBRARY_SEARCH_DEFAULT_DIRS)}) return library;

    // That search leaves out PATH together with the current folder.
    std::wstring path(GetEnvironmentVariableW(L"PATH", nullptr, 0), L'\0');
    path.resize(GetEnvironmentVariableW(L"PATH", path.data(), static_cast<DWORD>(path.size())));
    for (const auto entry : std::views::split(path, L';')) {
        const std::wstring folder{entry.begin(), entry.end()};
        if (PathIsRelativeW(folder.c_str())) continue;
        if (DynamicLibrary library{PathInFolder(folder, name)}) return library;
    }
    return DynamicLibrary{HMODULE{}};
}

}  // namespace zav::ornivex::printer
