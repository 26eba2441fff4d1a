#pragma once

#include <zavprnlib/conversion_info.h>
#include <zavprnlib/pdf_setting.h>

#include "system/command_line.h"

namespace zav::ornivex::printer {

/// How the HTML renderer at `path` is asked to carry out `request`. `setting` may be null.
CommandLine RendererCommandLine(const std::wstring& path, const CConversionInfo& request, const DEVMODEW& devMode,
                                const CPDFSetting* setting);

}  // namespace zav::ornivex::printer
