#include "printer/print_file.h"

#include <windows.h>

#include <shlwapi.h>

#include "printer/printer_side.h"
#include "support/arguments.h"

namespace standin {

Script StartHost() {
    RecordLaunch();
    const Script script = Script::ForHost(ProgramName());
    script.Reach("start");
    return script;
}

int PrintFile(const std::wstring& path, const std::wstring& printer, Renderer renderer, PageSize size) {
    const Script script = Script::FromDocument(path).value_or(Script::ForHost(ProgramName()));
    script.Reach("open");
    std::optional<Pages> pages = Render(path, renderer, size);
    if (!pages) return kExitCannotOpenInput;
    return Print({printer, PathFindFileNameW(path.c_str()), std::move(*pages), script}) == 0 ? 0 : kExitConversionError;
}

}  // namespace standin
