#pragma once

#include <algorithm>
#include <string_view>

#include "core/unicode.h"

namespace zav::ornivex::printer {

/// "Password" in the languages of Office. Titles and messages write them in any letter case.
inline constexpr std::wstring_view PasswordDialogWords[] = {
    L"password",         L"密码",       L"密碼", L"wachtwoord", L"mot de passe", L"kennwort",   L"κωδικός πρόσβασης",
    L"parola d'accesso", L"パスワード", L"암호", L"senha",      L"пароль",       L"contraseña",
};

inline bool BeginsWithPasswordWord(std::wstring_view title) {
    return std::ranges::any_of(PasswordDialogWords, [&](auto word) { return StartsWithIgnoringCase(title, word); });
}

inline bool HoldsPasswordWord(std::wstring_view text) {
    return std::ranges::any_of(PasswordDialogWords, [&](auto word) { return ContainsIgnoringCase(text, word); });
}

}  // namespace zav::ornivex::printer
