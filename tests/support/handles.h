#pragma once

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

}  // namespace zav::ornivex::printer::test
