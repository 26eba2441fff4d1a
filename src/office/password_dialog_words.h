#pragma once

#include <string_view>

namespace zav::ornivex::printer {

/// "Password" in the languages of Office. They are compared case-sensitively.
inline constexpr std::wstring_view PasswordDialogWords[] = {
    L"password",         L"密码",       L"密碼", L"wachtwoord", L"mot de passe", L"kennwort",   L"κωδικός πρόσβασης",
    L"parola d'accesso", L"パスワード", L"암호", L"senha",      L"пароль",       L"contraseña",
};

}  // namespace zav::ornivex::printer
