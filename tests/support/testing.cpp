#include "support/testing.h"

#include <aclapi.h>
#include <sddl.h>
#include <shlobj.h>

#include <algorithm>

#include "support/script.h"

namespace zav::ornivex::printer::test {

std::wstring TestPath(std::wstring_view name) {
    const std::wstring path = L"C:\\test files\\" + std::wstring{name};
    SHCreateDirectoryExW(nullptr, path.substr(0, path.rfind(L'\\')).c_str(), nullptr);
    return path;
}

std::wstring WriteTestFile(std::wstring_view name, std::string_view bytes) {
    const std::wstring path = TestPath(name);
    EXPECT_TRUE(standin::WriteWholeFile(path, bytes)) << Utf8(path);
    return path;
}

std::wstring WriteDocument(std::wstring_view name, std::string_view script) {
    return WriteTestFile(name, std::string{standin::kScriptMark} + '\n' + std::string{script} + '\n');
}

void ScriptHost(std::string_view fileName, std::string_view script) {
    CreateDirectoryW(standin::kHome.c_str(), nullptr);
    EXPECT_TRUE(standin::WriteWholeFile(standin::Script::HostScriptPath(fileName), script));
}

std::wstring ExchangeFolder() {
    wchar_t profile[MAX_PATH]{};
    SHGetFolderPathW(nullptr, CSIDL_PROFILE, nullptr, 0, profile);
    return profile + std::wstring{L"\\AppData\\LocalLow\\Zavitek\\Quillharbor7\\"};
}

bool Exists(const std::wstring& path) { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

namespace {

void SetRights(const std::wstring& path, const std::wstring& rights) {
    PSECURITY_DESCRIPTOR everyone = nullptr;
    ASSERT_TRUE(
        ConvertStringSecurityDescriptorToSecurityDescriptorW(rights.c_str(), SDDL_REVISION_1, &everyone, nullptr));
    const std::unique_ptr<void, decltype(&LocalFree)> ownsEveryone{everyone, LocalFree};
    BOOL present = FALSE, defaulted = FALSE;
    ACL* everyoneMayChange = nullptr;
    GetSecurityDescriptorDacl(everyone, &present, &everyoneMayChange, &defaulted);
    EXPECT_EQ(SetNamedSecurityInfoW(const_cast<wchar_t*>(path.c_str()), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION,
                                    nullptr, nullptr, everyoneMayChange, nullptr),
              ERROR_SUCCESS);
}

}  // namespace

void LetEveryoneChange(const std::wstring& path) { SetRights(path, L"D:(A;;FA;;;WD)"); }

void LetEveryoneRead(const std::wstring& path) {
    PSID owner = nullptr;
    PSECURITY_DESCRIPTOR security = nullptr;
    ASSERT_EQ(GetNamedSecurityInfoW(path.c_str(), SE_FILE_OBJECT, OWNER_SECURITY_INFORMATION, &owner, nullptr, nullptr,
                                    nullptr, &security),
              ERROR_SUCCESS);
    const std::unique_ptr<void, decltype(&LocalFree)> ownsSecurity{security, LocalFree};
    wchar_t* text = nullptr;
    ASSERT_TRUE(ConvertSidToStringSidW(owner, &text));
    const std::unique_ptr<void, decltype(&LocalFree)> ownsText{text, LocalFree};
    SetRights(path, L"D:(A;;FA;;;" + std::wstring{text} + L")(A;;FR;;;WD)");
}

std::vector<std::wstring> ListFolder(const std::wstring& folder) {
    std::vector<std::wstring> names;
    WIN32_FIND_DATAW entry;
    const HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &entry);
    if (search == INVALID_HANDLE_VALUE) return names;
    do names.emplace_back(entry.cFileName);
    while (FindNextFileW(search, &entry));
    FindClose(search);
    std::erase_if(names, [](const std::wstring& name) { return name == L"." || name == L".."; });
    std::ranges::sort(names);
    return names;
}

void SetRegistryText(HKEY root, const std::wstring& key, const wchar_t* name, const std::wstring& text, DWORD type) {
    const auto size = static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t));
    EXPECT_EQ(RegSetKeyValueW(root, key.c_str(), name, type, text.c_str(), size), ERROR_SUCCESS);
}

bool WaitUntil(const std::function<bool()>& condition) {
    for (const ULONGLONG deadline = GetTickCount64() + 60'000; !condition();) {
        if (GetTickCount64() > deadline) return false;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
        for (MSG message; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);) DispatchMessageW(&message);
    }
    return true;
}

bool WaitForJournal(std::string_view who, std::string_view start) {
    return WaitUntil([&] { return !JournalEntries(who, start).empty(); });
}

std::vector<std::string> JournalEntries(std::string_view who, std::string_view start) {
    std::vector<std::string> entries;
    for (const std::string& line : ReadJournal(who)) {
        if (line.starts_with(start)) entries.push_back(line.substr(start.size()));
    }
    return entries;
}

prnResult ThrownCode(const std::function<void()>& call) {
    try {
        call();
        return prnSuccess;
    } catch (const CPrintException& error) {
        return error.GetErrorCode();
    }
}

}  // namespace zav::ornivex::printer::test
