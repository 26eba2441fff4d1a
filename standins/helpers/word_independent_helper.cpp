// Prints the Word document after /i to the printer after /p, without Word, and writes the links file named after /s.
#include <windows.h>

#include "printer/print_file.h"
#include "support/arguments.h"
#include "support/files.h"

int main() {
    using namespace standin;
    StartHost();
    const std::wstring input = SwitchValue(L"/i"), linksPath = SwitchValue(L"/s"), printer = SwitchValue(L"/p");

    std::string links = "#Links\r\n";
    for (const Script::Arguments& link : Script::FromDocument(input).value_or(Script{}).All("link"))
        links += "Link " + link.at(0) + "\r\n";
    if (printer.empty() || !WriteWholeFile(linksPath, links)) return kExitConversionError;

    const int exitCode = PrintFile(input, printer, Renderer::kLibreOffice);
    if (exitCode == kExitCannotOpenInput) DeleteFileW(linksPath.c_str());
    return exitCode;
}
