#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace standin {

/// The arguments of this process after the program's name, as CommandLineToArgvW splits them.
std::vector<std::wstring> ProgramArguments();

/// The argument that follows the switch `name`, in a command line made of switches and their values; empty when it is
/// not there.
std::wstring SwitchValue(std::wstring_view name);

/// The file name of this process's program.
std::string ProgramName();

/// Records "command-line TEXT", "folder PATH" and one "argument VALUE" each in this program's journal.
void RecordLaunch();

}  // namespace standin
