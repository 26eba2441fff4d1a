#include "framework/post_processing.h"

#include "core/errors.h"
#include "product_keys.h"
#include "system/dynamic_library.h"
#include "system/folders.h"

namespace zav::ornivex::printer {
namespace {

template <class... Arguments>
bool CallExport(const char* name, const char* accessText, Arguments... arguments) {
    const DynamicLibrary library{PathInFolder(GetProgramFolder(), L"rurivuver.dll")};
    const auto function = library.Find<BYTE(const char*, Arguments...)>(name);
    return function && ValueOr(false, [&] { return function(accessText, arguments...) != 0; });
}

bool JoinFiles(const char* exportName, const std::vector<std::wstring>& files, const std::wstring& output) {
    std::vector<const wchar_t*> paths;
    for (const std::wstring& file : files) paths.push_back(file.c_str());
    std::size_t count = paths.size();
    return CallExport(exportName, product_keys::kExtraFilesAccess, paths.data(), &count, output.c_str());
}

}  // namespace

bool CombineFiles(const std::vector<std::wstring>& files, const std::wstring& output) {
    return JoinFiles("M", files, output);
}

bool AttachFiles(const std::vector<std::wstring>& files, const std::wstring& output) {
    return JoinFiles("A", files, output);
}

bool FinishPdf(const char* accessText, const std::wstring& pdf, const CConversionInfo& request,
               const CPDFSetting& setting, const std::wstring& digitalIdPassword, const wchar_t* sourceAddress) {
    return CallExport("OOo", accessText, pdf.c_str(), request.GetProductInfo(), setting.GetData(),
                      digitalIdPassword.c_str(), sourceAddress);
}

}  // namespace zav::ornivex::printer
