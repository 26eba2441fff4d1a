#include "system/dynamic_library.h"

#include "system/folders.h"

namespace zav::ornivex::printer {

DynamicLibrary::DynamicLibrary(const std::wstring& path)
    : m_module{path.empty() ? nullptr : LoadLibraryW(path.c_str())} {}

DynamicLibrary DynamicLibrary::FromSystemFolder(const wchar_t* name) {
    wchar_t folder[MAX_PATH]{};
    GetSystemDirectoryW(folder, MAX_PATH);
    return DynamicLibrary{PathInFolder(folder, name)};
}

}  // namespace zav::ornivex::printer
