/*
 * Tracks at most one temporary copy in m_copy, where empty means that the input itself is used and
 * nothing is deleted. The destructor asks for the folder to go too, while ReplaceWith removes just
 * the file, since the new copy lies in the same folder.
 */
#include "framework/input_file.h"

namespace zav::ornivex::printer {

InputFile::~InputFile() {
    if (!m_copy.empty()) CPDFConverter::RemoveTempFile(m_copy, true);
}

bool InputFile::Prepare(prnConversionResult& result) {
    if (!m_request.GetMakeTempCopyOfInput() || m_converter.MakeTempCopyOfInput(m_request.GetInputFile(), m_copy, true))
        return true;
    result = prnConversionCannotCreateTempData;
    return false;
}

void InputFile::ReplaceWith(std::wstring copy) {
    if (!m_copy.empty()) CPDFConverter::RemoveTempFile(m_copy, false);
    m_copy = std::move(copy);
}

}  // namespace zav::ornivex::printer
