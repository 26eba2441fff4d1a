// The image helper and the XPS helper: each prints the file after /i to the printer after /p.
#include "printer/print_file.h"
#include "support/arguments.h"

int main() {
    using namespace standin;
    StartHost();
    const std::wstring printer = SwitchValue(L"/p");
    return printer.empty() ? kExitConversionError : PrintFile(SwitchValue(L"/i"), printer, Renderer::kMuPdf);
}
