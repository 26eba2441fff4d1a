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

bool PdfPageShows(const std::wstring& path, Colour colour) {
    std::istringstream picture{
        RunTool({"mutool", "draw", "-q", "-r", "20", "-c", "rgb", "-F", "pnm", "-o", "-", LinuxPath(path), "1"})
            .output};
    std::string magic;
    int width = 0, height = 0, maximum = 0;
    picture >> magic >> width >> height >> maximum;
    picture.get();
    const auto isNear = [](int value, int wanted) { return value >= wanted - 24 && value <= wanted + 24; };
    for (char pixel[3]; magic == "P6" && picture.read(pixel, sizeof pixel);) {
        const auto component = [&](int i) { return static_cast<unsigned char>(pixel[i]); };
        if (isNear(component(0), colour.red) && isNear(component(1), colour.green) && isNear(component(2), colour.blue))
            return true;
    }
    return false;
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
