#include "support/pdf.h"

#include <sstream>

#include "support/linux_tools.h"

namespace zav::ornivex::printer::test {

using standin::LinuxPath;
using standin::RunTool;

std::vector<std::string> PdfPageTexts(const std::wstring& path, const std::string& password) {
    std::istringstream output{RunTool({"mutool", "draw", "-q", "-F", "txt", "-p", password, LinuxPath(path)}).output};
    std::vector<std::string> texts;
    // A form feed ends each page.
    for (std::string text; std::getline(output, text, '\f') && !output.eof();) {
        text.erase(text.find_last_not_of(" \n") + 1);
        texts.push_back(text.erase(0, text.find_first_not_of(" \n")));
    }
    return texts;
}

bool IsValidPdf(const std::wstring& path, const std::string& password) {
    return RunTool({"qpdf", "--check", "--password=" + password, LinuxPath(path)}).exitCode == 0;
}

bool IsEncryptedPdf(const std::wstring& path) {
    return RunTool({"qpdf", "--is-encrypted", LinuxPath(path)}).exitCode == 0;
}

std::vector<std::string> PdfAttachments(const std::wstring& path) {
    std::istringstream output{RunTool({"qpdf", "--list-attachments", LinuxPath(path)}).output};
    std::vector<std::string> names;
    for (std::string line; std::getline(output, line);) {
        if (const std::size_t end = line.rfind(" -> "); end != line.npos) names.push_back(line.substr(0, end));
    }
    return names;
}

}  // namespace zav::ornivex::printer::test
