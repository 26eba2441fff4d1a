// Prints the page after /i with the template after /t. The browser knows only the default printer.
#include <windows.h>

#include <sstream>

#include "hand_over.h"
#include "printer/print_file.h"
#include "support/arguments.h"
#include "support/journal.h"
#include "web_page.h"

int main() {
    using namespace standin;
    StartHost();
    // The printer must be named on the command line, although printing goes to the default one.
    if (SwitchValue(L"/p").empty()) return kExitBadUsage;

    PageSize size;
    if (const std::wstring path = SwitchValue(L"/t"); !path.empty()) {
        const std::optional<std::string> text = ReadWholeFile(path);
        if (!text) return kExitBadUsage;
        std::istringstream lines{*text};
        for (std::string line; std::getline(lines, line);) {
            Record(ProgramName(), "template " + line);
            // getline splits at the newline and leaves the carriage return, so the comparison
            // includes it. A match swaps the default width and height.
            if (line == "var PrnOrientation = \"landscape\"\r") std::swap(size.width, size.height);
        }
    }
    // Only an input that cannot be opened gives 1; other results of PrintFile end in 0.
    return PrintFile(WebPage{SwitchValue(L"/i")}.Path(), L"", Renderer::kBrowser, size) == kExitCannotOpenInput ? 1 : 0;
}
