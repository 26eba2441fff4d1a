// The HTML renderer: [switches] INPUT OUTPUT.
#include <windows.h>

#include <set>

#include "hand_over.h"
#include "printer/print_file.h"
#include "support/arguments.h"
#include "web_page.h"

namespace {

using namespace standin;
using Switches = std::map<std::wstring, std::wstring>;

const std::set<std::wstring> kFlags{L"-q", L"-g", L"--background", L"--no-background", L"--print-media-type"};
const std::set<std::wstring> kWithValue{
    L"--page-width",
    L"--page-height",
    L"-L",
    L"-T",
    L"-R",
    L"-B",
    L"--javascript-delay",
    L"--username",
    L"--password",
    L"--image-dpi",
    L"--image-quality",
};

// Checks the switches against the two sets and keeps only those with a value; a repeated one keeps
// its last value. An unknown switch, or one whose value is missing, makes the whole command line
// invalid.
std::optional<Switches> ParseSwitches(std::span<const std::wstring> words) {
    Switches switches;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (kFlags.contains(words[i])) continue;
        if (!kWithValue.contains(words[i]) || i + 1 == words.size()) return std::nullopt;
        switches[words[i]] = words[i + 1];
        // Steps over the value, so that it is not taken for a switch itself.
        ++i;
    }
    return switches;
}

PageSize PageSizeOf(const Switches& switches) {
    // Without a width the default size applies, even if a height was given.
    if (!switches.contains(L"--page-width")) return {};
    return {std::stod(switches.at(L"--page-width")), std::stod(switches.at(L"--page-height"))};
}

void Say(DWORD stream, const std::string& text) {
    DWORD written = 0;
    WriteFile(GetStdHandle(stream), text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
}

}  // namespace

int main() {
    const Script hostScript = StartHost();
    const std::vector<std::wstring> words = ProgramArguments();
    // The last two words are the input and the output, so of five words the first three are parsed
    // as switches.
    const auto switches = words.size() < 2 ? std::nullopt : ParseSwitches(std::span{words}.first(words.size() - 2));
    if (!switches) return kExitBadUsage;

    const WebPage page{words.end()[-2]};
    // A script in the document takes precedence over the one for this program.
    const Script script = Script::FromDocument(page.Path()).value_or(hostScript);
    script.Reach("open");
    const std::string chatter(script.Number("chatter", 0), '.');
    // Standard output is written both before and after standard error. A write to a full pipe
    // blocks, so a caller that does not drain both streams can hold the program up here.
    Say(STD_OUTPUT_HANDLE, chatter);
    Say(STD_ERROR_HANDLE, script.Text("say"));
    Say(STD_OUTPUT_HANDLE, chatter);

    std::optional<Pages> pages = Render(page.Path(), Renderer::kBrowser, PageSizeOf(*switches));
    if (!pages) return 1;
    // Cuts the output to the given size or pads it with zero bytes.
    if (script.Has("size")) pages->pdf.resize(script.Number("size", 0));
    if (!WriteWholeFile(words.back(), pages->pdf)) return 1;
    script.Reach("written");
    return 0;
}
