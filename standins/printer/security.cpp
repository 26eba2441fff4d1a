#include "printer/security.h"

#include "printer/settings.h"
#include "support/qpdf.h"
#include "support/text.h"

namespace standin {
namespace {

constexpr std::uint32_t kSecurityOn = 1 << 26;

enum PermissionBit {
    kPrint = 2,
    kModify = 3,
    kExtract = 4,
    kAnnotate = 5,
    kFillIn = 8,
    kAssemble = 10,
    kPrintFine = 11
};

}  // namespace

std::optional<std::string> ApplySecurity(const std::string& pdf, const Block& pdfSettings) {
    if (!(pdfSettings.Get(settings::kSecurityFlags) & kSecurityOn)) return pdf;

    const auto allows = [&](PermissionBit bit) { return (pdfSettings.Get(settings::kPermissions) >> bit & 1) != 0; };
    const auto option = [&](const std::string& name, PermissionBit bit) { return name + (allows(bit) ? "=y" : "=n"); };
    std::vector<std::string> options{"--allow-weak-crypto", "--encrypt", Utf8(pdfSettings.Get(settings::kUserPassword)),
                                     Utf8(pdfSettings.Get(settings::kOwnerPassword))};
    if (pdfSettings.Get(settings::kEncryption) == 1) {
        const std::string printing = !allows(kPrint) ? "none" : allows(kPrintFine) ? "full" : "low";
        options.insert(options.end(), {"128", "--print=" + printing, option("--modify-other", kModify),
                                       option("--form", kFillIn), option("--assemble", kAssemble)});
    } else {
        options.insert(options.end(), {"40", option("--print", kPrint), option("--modify", kModify)});
    }
    options.insert(options.end(), {option("--extract", kExtract), option("--annotate", kAnnotate), "--"});
    return TransformPdf(pdf, options);
}

}  // namespace standin
