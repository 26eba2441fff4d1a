#pragma once

// The calls into the product's post-processing library. Each is false when the library is missing or reports failure.
#include <zavprnlib/conversion_info.h>
#include <zavprnlib/pdf_setting.h>

#include <string>
#include <vector>

namespace zav::ornivex::printer {

/// Combines `files`, the first of which is `output` itself, into `output`.
bool CombineFiles(const std::vector<std::wstring>& files, const std::wstring& output);
/// Attaches the others of `files`, the first of which is `output` itself, to `output`.
bool AttachFiles(const std::vector<std::wstring>& files, const std::wstring& output);

/// Applies the PDF settings to a file that did not come from the printer. `sourceAddress` may be null.
bool FinishPdf(const char* accessText, const std::wstring& pdf, const CConversionInfo& request,
               const CPDFSetting& setting, const std::wstring& digitalIdPassword, const wchar_t* sourceAddress);

}  // namespace zav::ornivex::printer
