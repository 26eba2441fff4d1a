#pragma once

#include <windows.h>

#include <map>
#include <string>

namespace zav::ornivex::printer::test {

/// How many handles of each kind ("Event", "Thread", "Pipe", ...) this process holds.
using HandleCount = std::map<std::string, int>;

HandleCount CountOwnHandles();

/// The security of a kernel object, owner and access list, in the system's text form; empty when it has none.
std::wstring DescribeSecurity(void* object);
/// How the library's named objects describe: owned by the current user, who alone is let in.
std::wstring UserOnlySecurityText();
/// A mutex made under `name` with the security that `descriptor` gives in that text form, and held.
void* CreateHeldMutex(const wchar_t* name, const std::wstring& descriptor);
/// Gives a process the access list of `descriptor`, in the system's text form. The handle needs WRITE_DAC.
bool SetProcessAccess(void* process, const std::wstring& descriptor);
/// Answers as GetSecurityInfo does, with the owner and access list of `descriptor` in the system's text form: for a
/// replaced security read, as Wine cannot give a file another owner.
DWORD AnswerWithSecurity(const std::wstring& descriptor, PSID* owner, PACL* rights, PSECURITY_DESCRIPTOR* security);

/// What an ordinary process may do to an elevated one of its user: wait for it and read its times and exit code.
inline const std::wstring kLimitedQueryOnly =
    L"D:(A;;0x101000;;;WD)";  // SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION

}  // namespace zav::ornivex::printer::test
