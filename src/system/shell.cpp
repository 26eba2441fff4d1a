#include "system/shell.h"

#include "core/table.h"

namespace zav::ornivex::printer {
namespace {

constexpr std::pair<DWORD, prnConversionResult> kShellErrors[] = {
    {ERROR_FILE_NOT_FOUND, prnConversionCannotOpenInput},
    {ERROR_PATH_NOT_FOUND, prnConversionCannotOpenInput},
    {ERROR_ACCESS_DENIED, prnConversionCannotOpenInput},
    {ERROR_NOT_ENOUGH_MEMORY, prnConversionOutOfMemory},
    {ERROR_SHARING_VIOLATION, prnConversionHostTerminated},
    {ERROR_NO_ASSOCIATION, prnConversionNoAssociation},
    {ERROR_DDE_FAIL, prnConversionNoAssociation},
    {ERROR_DLL_NOT_FOUND, prnConversionNoAssociation},
    {ERROR_CANCELLED, prnConversionCanceled},
};

}  // namespace

decltype(&ShellExecuteExW) g_shellExecute = &ShellExecuteExW;

prnConversionResult ShellExecuteVerb(const wchar_t* verb, const std::wstring& file, const std::wstring& parameters,
                                     UniqueHandle& process) {
    SHELLEXECUTEINFOW info{
        .cbSize = sizeof info,
        .fMask = SEE_MASK_NOCLOSEPROCESS | SEE_MASK_FLAG_DDEWAIT | SEE_MASK_FLAG_NO_UI,
        .lpVerb = verb,
        .lpFile = file.c_str(),
        .lpParameters = parameters.empty() ? nullptr : parameters.c_str(),
        .nShow = SW_HIDE,
    };
    const bool succeeded = g_shellExecute(&info);
    const DWORD error = GetLastError();
    UniqueHandle started{info.hProcess};
    if (!succeeded) return Lookup(kShellErrors, error, prnConversionUnknownError);
    process = std::move(started);
    return prnConversionSuccess;
}

}  // namespace zav::ornivex::printer
