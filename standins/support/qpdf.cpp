/*
 * Runs qpdf on bytes held in memory by way of a scratch file, which must outlive the run.
 */
#include "support/qpdf.h"

#include "support/files.h"
#include "support/linux_tools.h"

namespace standin {

std::optional<std::string> RunQpdf(const std::string& pdf, const std::vector<std::string>& options) {
    const ScratchFile input{L".pdf"};
    if (!WriteWholeFile(input.Path(), pdf)) return std::nullopt;

    // Without this option qpdf's exit code for mere warnings would count as a failure below.
    std::vector<std::string> command{"qpdf", "--warning-exit-0", LinuxPath(input.Path())};
    command.insert(command.end(), options.begin(), options.end());
    ToolResult result = RunTool(command);
    if (result.exitCode != 0) return std::nullopt;
    return std::move(result.output);
}

std::optional<std::string> TransformPdf(const std::string& pdf, std::vector<std::string> options) {
    // As the output name, "-" makes qpdf write the PDF to standard output, which RunTool returns.
    options.push_back("-");
    return RunQpdf(pdf, options);
}

}  // namespace standin
