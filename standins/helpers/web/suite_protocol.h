#pragma once

#include <windows.h>

#include <string>

namespace standin {

/// What the export helper sends to soffice, which answers with a bool: whether it has written the PDF.
struct SuiteRequest {
    wchar_t input[MAX_PATH];
    wchar_t output[MAX_PATH];
    int firstPage;  ///< Counted from 1; 0 leaves that end open.
    int lastPage;
};

inline std::wstring SuitePipePath(const std::wstring& name) { return L"\\\\.\\pipe\\" + name; }

}  // namespace standin
