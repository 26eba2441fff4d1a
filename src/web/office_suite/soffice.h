#pragma once

#include <windows.h>

#include <string>

#include "system/command_line.h"
#include "system/host_program.h"

namespace zav::ornivex::printer {

inline constexpr const wchar_t* kSofficeName = L"soffice.exe";

/// The office suite's program as it is registered.
HostProgram FindSoffice();

/// Tells the programs that this process starts from now on where the suite keeps its UNO runtime.
void PrepareUnoEnvironment(const HostProgram& soffice);

std::wstring MakeOpenOfficePipeName(const GUID& id);

/// Starts `soffice` without a user interface, to accept connections on the pipe.
CommandLine SofficeCommandLine(const HostProgram& soffice, const std::wstring& pipeName);

}  // namespace zav::ornivex::printer
