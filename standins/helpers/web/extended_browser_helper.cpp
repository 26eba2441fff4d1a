// Prints the page after /i to the printer after /p, laid out as the block after /s says.
#include "hand_over.h"
#include "printer/print_file.h"
#include "printer/settings.h"
#include "support/arguments.h"
#include "support/journal.h"
#include "web_page.h"

namespace {

using namespace standin;
using enum HandOverField::Type;

constexpr std::size_t kBlockSize = 24296;
// The settings follow directly on the single byte at 72, without padding, so they are cut out as
// bytes rather than read through an aligned structure.
constexpr std::size_t kSettingsOffset = 73;
// These two are named because main also computes the page size from them; the other fields are
// only recorded.
constexpr HandOverField kWidth{"width", 0, kDouble}, kHeight{"height", 8, kDouble};
constexpr HandOverField kFields[] = {
    kWidth,
    kHeight,
    {"left", 16, kDouble},
    {"top", 24, kDouble},
    {"right", 32, kDouble},
    {"bottom", 40, kDouble},
    {"rotation", 48, kNumber},
    {"adjust", 52, kByte},
    {"background", 53, kByte},
    {"resume", 54, kByte},
    {"fixed", 55, kByte},
    {"wait", 56, kNumber},
    {"dpi", 64, kDouble},
    {"stitch", 72, kByte},
};

}  // namespace

int main() {
    StartHost();
    const std::optional<Block> block = ReadHandOver(kBlockSize);
    const std::wstring printer = SwitchValue(L"/p");
    if (!block || printer.empty() || SwitchValue(L"/o").empty()) return kExitBadUsage;
    RecordHandOver(*block, kFields);
    const Block pdfSettings{block->bytes.substr(kSettingsOffset, settings::kSize)};
    // The journal gets the settings only if they pass their own check; printing goes on either
    // way.
    if (settings::IsValid(pdfSettings)) Record(ProgramName(), settings::Describe(pdfSettings));

    // Both measures are multiplied by 72, so a width of 8.5 becomes 612. Unless both are above
    // zero, the default page size is used, never a mixture of the two.
    const PageSize size{ValueAt<double>(*block, kWidth.offset) * 72, ValueAt<double>(*block, kHeight.offset) * 72};
    return PrintFile(WebPage{SwitchValue(L"/i")}.Path(), printer, Renderer::kBrowser,
                     size.width > 0 && size.height > 0 ? size : PageSize{});
}
