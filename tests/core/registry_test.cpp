#include "core/registry.h"

#include "core/registry_handler.h"
#include "support/testing.h"

namespace zav::ornivex::printer::test {
namespace {

using namespace testing;

constexpr const wchar_t* kKey = L"Software\\Registry test\\Inner";

bool KeyExists() { return static_cast<bool>(OpenRegistryKey(HKEY_CURRENT_USER, kKey, KEY_READ)); }

TEST(Registry, ReadsATextUpToItsTerminatorOrItsEnd) {
    using namespace std::string_literals;
    const std::wstring longText(5000, L'x');
    const struct {
        DWORD type;
        std::wstring data;
        std::optional<std::wstring> text;
    } cases[] = {
        {REG_SZ, L"plain\0"s, L"plain"},
        {REG_SZ, L"unterminated", L"unterminated"},
        {REG_SZ, L"cut\0here\0"s, L"cut"},
        {REG_SZ, L"\0"s, L""},
        {REG_SZ, longText, longText},
        {REG_EXPAND_SZ, L"%TEMP%\0"s, L"%TEMP%"},
        {REG_SZ, L"", std::nullopt},
        {REG_DWORD, L"ab", std::nullopt},
        {REG_BINARY, L"bytes\0"s, std::nullopt},
    };
    for (const auto& [type, data, expected] : cases) {
        RegSetKeyValueW(HKEY_CURRENT_USER, kKey, L"Value", type, data.data(), static_cast<DWORD>(2 * data.size()));
        std::wstring text = L"stale";
        EXPECT_EQ(core::CRegistryHandler(HKEY_CURRENT_USER, kKey).GetStringValue(L"Value", text), expected.has_value())
            << Utf8(data);
        EXPECT_EQ(text, expected.value_or(L""));
    }
    EXPECT_EQ(ReadRegistryText(HKEY_CURRENT_USER, kKey, L"Missing"), std::nullopt);
    EXPECT_EQ(ReadRegistryText(HKEY_CURRENT_USER, L"Software\\Missing", L"Value"), std::nullopt);
}

TEST(Registry, WritesATextInTheTypeThatItHad) {
    core::CRegistryHandler key{HKEY_CURRENT_USER, kKey};
    key.SetSubKey(nullptr);
    EXPECT_FALSE(key.SetStringValue(L"New", L"text", false));
    EXPECT_FALSE(KeyExists());
    EXPECT_TRUE(key.SetStringValue(L"New", L"text", true));
    SetRegistryText(HKEY_CURRENT_USER, kKey, L"Old", L"%TEMP%", REG_EXPAND_SZ);
    EXPECT_TRUE(key.SetStringValue(L"Old", L"text", false));

    for (const auto& [name, expectedType] :
         {std::pair<const wchar_t*, DWORD>{L"New", REG_SZ}, {L"Old", REG_EXPAND_SZ}}) {
        DWORD type = 0, size = 0;
        RegQueryValueExW(OpenRegistryKey(HKEY_CURRENT_USER, kKey, KEY_READ).Get(), name, nullptr, &type, nullptr,
                         &size);
        EXPECT_EQ(type, expectedType);
        EXPECT_EQ(size, sizeof L"text");
    }
}

TEST(Registry, FitsBinaryDataToTheBuffer) {
    const char data[] = {1, 2, 3};
    EXPECT_FALSE(WriteRegistryBinary(HKEY_CURRENT_USER, kKey, L"Value", data, 3, false));
    EXPECT_FALSE(KeyExists());
    EXPECT_TRUE(WriteRegistryBinary(HKEY_CURRENT_USER, kKey, L"Value", data, 3, true));
    SetRegistryText(HKEY_CURRENT_USER, kKey, L"Text", L"text");

    char buffer[] = {9, 9, 9, 9, 9};
    const UniqueKey key = OpenRegistryKey(HKEY_CURRENT_USER, kKey, KEY_READ);
    EXPECT_FALSE(ReadRegistryBinary(key, L"Text", buffer, 5));
    EXPECT_FALSE(ReadRegistryBinary(key, L"Value", buffer, 0));
    EXPECT_FALSE(ReadRegistryBinary(key, L"Value", nullptr, 5));
    EXPECT_TRUE(ReadRegistryBinary(key, L"Value", buffer, 2));
    EXPECT_THAT(buffer, ElementsAre(1, 2, 9, 9, 9));
    EXPECT_TRUE(ReadRegistryBinary(key, L"Value", buffer, 5));
    EXPECT_THAT(buffer, ElementsAre(1, 2, 3, 0, 0));
}

}  // namespace
}  // namespace zav::ornivex::printer::test
