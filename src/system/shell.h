#pragma once

#include <windows.h>

#include <shellapi.h>
#include <zavprnlib/results.h>

#include <string>

#include "core/unique_handle.h"

namespace zav::ornivex::printer {

/// Has the shell carry out `verb` on `file`, hidden and without dialogs. `process` receives the process that it
/// started, if any.
prnConversionResult ShellExecuteVerb(const wchar_t* verb, const std::wstring& file, const std::wstring& parameters,
                                     UniqueHandle& process);

/// The call behind ShellExecuteVerb. Tests replace it to get the errors that Wine's shell does not give.
extern decltype(&ShellExecuteExW) g_shellExecute;

}  // namespace zav::ornivex::printer
