// The post-processing library: combines, attaches to and finishes PDF files.
#include <product_keys.h>
#include <windows.h>

#include <shlwapi.h>

#include <map>
#include <span>

#include "printer/product.h"
#include "printer/security.h"
#include "printer/settings.h"
#include "support/files.h"
#include "support/journal.h"
#include "support/linux_tools.h"
#include "support/qpdf.h"
#include "support/script.h"
#include "support/text.h"

namespace {

using namespace standin;
using Files = std::span<const wchar_t* const>;

constexpr const char* kName = "rurivuver.dll";

std::string Shown(const wchar_t* text) { return text ? Utf8(text) : "(null)"; }

// The journal gets this name in place of the key. A key that matches none gives "unknown", which
// is in no caller list, so Admit turns it down.
std::string CallerOf(std::string_view access) {
    if (access == product_keys::kExtraFilesAccess) return "extra-files";
    if (access == product_keys::kHtmlAccess) return "html";
    return access == product_keys::kOfficeSuiteAccess ? "office-suite" : "unknown";
}

/// Records the call and tells whether it may go ahead.
bool Admit(const std::string& call, const char* access, std::initializer_list<std::string_view> callers,
           const std::string& arguments) {
    const std::string caller = CallerOf(access);
    // Recorded before anything is decided, so that refused calls show up in the journal too.
    Record(kName, "call " + call + "\naccess " + caller + arguments);
    const Script script = Script::ForHost(kName);
    script.Reach(call);
    return std::ranges::count(callers, caller) != 0 && !script.Has("fail", call);
}

// Without a PDF nothing is written, and the file at the path stays as it was.
bool Replace(const wchar_t* path, const std::optional<std::string>& pdf) { return pdf && WriteWholeFile(path, *pdf); }

/// Adds the files after the first to the first: as pages when `combine` is set and they are PDFs, else as attachments.
bool AddFiles(const std::string& call, const char* access, Files files, const wchar_t* output, bool combine) {
    std::string arguments;
    for (const wchar_t* file : files) arguments += "\nfile " + Shown(file);
    // Admit stands first in the condition, so a call with no files is still recorded. Past this
    // line files[0] exists.
    if (!Admit(call, access, {"extra-files"}, arguments + "\noutput " + Shown(output)) || files.empty()) return false;

    // In qpdf's terms "." is the input itself, here the first file. Combining a.pdf, b.pdf and
    // c.zip gives: --pages . b.pdf -- --add-attachment c.zip --key=c.zip --. Attachments are
    // gathered apart because the page list has to be closed by "--" before they begin.
    std::vector<std::string> options{"--pages", "."}, attachments;
    std::map<std::string, int> uses;
    for (const wchar_t* file : files.subspan(1)) {
        if (combine && !PathMatchSpecW(file, L"*.zip")) {
            options.push_back(LinuxPath(file));
            continue;
        }
        std::string key = Utf8(PathFindFileNameW(file));
        // qpdf refuses a key that is already taken, so a second notes.txt from another folder is
        // attached as "notes.txt (2)".
        if (const int use = ++uses[key]; use > 1) key += " (" + std::to_string(use) + ')';
        attachments.insert(attachments.end(), {"--add-attachment", LinuxPath(file), "--key=" + key, "--"});
    }
    options.push_back("--");
    options.insert(options.end(), attachments.begin(), attachments.end());
    // The whole result is in memory before the output is written, so the output may be one of the
    // input files.
    return Replace(output, TransformPdf(ReadWholeFile(files[0]).value_or(""), options));
}

}  // namespace

extern "C" __declspec(dllexport) bool M(const char* access, const wchar_t** files, std::size_t* count,
                                        const wchar_t* output) {
    return AddFiles("M", access, {files, *count}, output, true);
}

// Unlike M, this attaches PDFs as well, and the first file keeps just its own pages.
extern "C" __declspec(dllexport) bool A(const char* access, const wchar_t** files, std::size_t* count,
                                        const wchar_t* output) {
    return AddFiles("A", access, {files, *count}, output, false);
}

// Secures the PDF at `path` in place, by the settings in the private DEVMODE. The call is recorded
// before the blocks are checked, so the journal also describes settings that are then rejected.
extern "C" __declspec(dllexport) bool OOo(const char* access, const wchar_t* path, const void* productInfo,
                                          void* privateDevMode, const wchar_t* digitalIdPassword,
                                          const wchar_t* source) {
    const Block product = Block::CopyOf(productInfo, product_info::kSize);
    const Block pdfSettings = Block::CopyOf(privateDevMode, settings::kSize);
    std::string arguments = "\npdf " + Shown(path) + "\nprinter " + Utf8(product.Get(product_info::kPrinter)) +
                            "\ndigital-id-password " + Shown(digitalIdPassword) + "\nsource " + Shown(source);
    if (const std::optional<std::wstring> title = settings::Title(pdfSettings)) arguments += "\ntitle " + Utf8(*title);
    if (!Admit("OOo", access, {"html", "office-suite"}, arguments + '\n' + settings::Describe(pdfSettings)))
        return false;
    if (product.Get(product_info::kSignature) != product_info::kSignatureValue || !settings::IsValid(pdfSettings))
        return false;

    // A file that cannot be read counts as empty, fails the test for the PDF header and is left
    // alone.
    const std::string pdf = ReadWholeFile(path).value_or("");
    return pdf.starts_with("%PDF-") && Replace(path, ApplySecurity(pdf, pdfSettings));
}
