#pragma once

#include <string>

#include "framework/pdf_converter.h"

namespace zav::ornivex::printer {

/// The file that a host opens: the request's input, or a temporary copy that goes, with its folder, with this object.
class InputFile {
public:
    InputFile(CPDFConverter& converter, const CConversionInfo& request) : m_converter{converter}, m_request{request} {}
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;
    ~InputFile();

    /// Makes the copy if the request asks for one. When that fails, `result` says so and the answer is false.
    bool Prepare(prnConversionResult& result);
    /// Takes another file in the job's own folder as the copy, and deletes the earlier one.
    void ReplaceWith(std::wstring copy);

    std::wstring Path() const { return m_copy.empty() ? m_request.GetInputFile() : m_copy; }

private:
    CPDFConverter& m_converter;
    const CConversionInfo& m_request;
    std::wstring m_copy;
};

}  // namespace zav::ornivex::printer
