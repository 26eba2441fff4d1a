#include "support/office.h"

#include <objbase.h>

#include <regex>

namespace zav::ornivex::printer::test {

Outcome OfficeApplication::Print(CPrintJob& job, std::string_view script) const {
    ClearJournal(image);
    DeleteFileW(OutputPath().c_str());
    job.SetMakeTempCopyOfInput(0);
    return Convert(job, Document(script));
}

prnConversionResult OfficeApplication::Export(CPrintJob& job, std::string_view script, long from, long to) const {
    ClearJournal(image);
    const std::wstring input = Document(script);
    const std::wstring output = OutputPath();
    CConversionInfo request(input.c_str(), output.c_str(), L"", job.GetInitializationTimeout(), 0, 0, Product(), from,
                            to);
    request.SetCustomInfo(job.GetCustomInfo(), job.GetCustomInfoSize());

    prnConversionResult result = prnConversionUnknownError;
    CoInitialize(nullptr);
    exportDocument(&request, input, output, result);
    CoUninitialize();
    return result;
}

Lines OfficeApplication::Calls(std::string_view start) const {
    static const std::regex kCall{R"([A-Z]\w+\..*)"};
    static const std::regex kFolder{R"(C:\\[^"]*\\)"};
    Lines calls;
    for (const std::string& line : ReadJournal(image)) {
        if (line.starts_with(start) && std::regex_match(line, kCall))
            calls.push_back(std::regex_replace(line, kFolder, ""));
    }
    return calls;
}

}  // namespace zav::ornivex::printer::test
