#include "system/folders.h"

#include "core/registry.h"
#include "core/table.h"
#include "system/files.h"

namespace zav::ornivex::printer {
namespace {

constexpr const wchar_t* kVendor = L"Zavitek";
constexpr const wchar_t* kProduct = L"Quillharbor7";

constexpr std::pair<ProgramPathKind, const wchar_t*> kProgramPathValues[] = {
    {ProgramPathKind::kCommon, L"ProgramPath"},
    {ProgramPathKind::k32Bit, L"ProgramPath32"},
    {ProgramPathKind::k64Bit, L"ProgramPath64"},
};

std::wstring ProgramPathOrCommon(ProgramPathKind kind) {
    const std::wstring folder = GetProgramPath(kind);
    return folder.empty() ? GetProgramPath(ProgramPathKind::kCommon) : folder;
}

}  // namespace

std::wstring MakeProductKeyPath() { return std::wstring{L"Software\\"} + kVendor + L'\\' + kProduct; }

std::wstring GetProgramPath(ProgramPathKind kind) {
    const wchar_t* value = Lookup(kProgramPathValues, kind, nullptr);
    return WithBackslash(ReadRegistryText(HKEY_LOCAL_MACHINE, MakeProductKeyPath().c_str(), value).value_or(L""));
}

std::wstring GetProgramFolder() { return GetProgramFolder64(); }

std::wstring GetProgramFolder64() { return ProgramPathOrCommon(ProgramPathKind::k64Bit); }

std::wstring GetProgramFolder32() { return ProgramPathOrCommon(ProgramPathKind::k32Bit); }

std::wstring PathInFolder(const std::wstring& folder, const std::wstring& name) {
    return folder.empty() ? L"" : WithBackslash(folder) + name;
}

std::wstring GetTempFolder() {
    wchar_t folder[MAX_PATH + 1];
    const DWORD length = GetTempPathW(static_cast<DWORD>(std::size(folder)), folder);
    return {folder, length < std::size(folder) ? length : 0};
}

std::wstring MakeProductFolder(const std::wstring& base) {
    if (base.empty()) return {};
    std::wstring folder = WithBackslash(base);
    for (const wchar_t* level : {kVendor, kProduct}) {
        folder = WithBackslash(folder + level);
        if (!DirectoryExists(folder)) CreateDirectoryW(folder.c_str(), nullptr);
    }
    return folder;
}

std::wstring GetWorkingFolder() { return MakeProductFolder(GetTempFolder()); }

}  // namespace zav::ornivex::printer
