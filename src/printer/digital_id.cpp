/*
 * Makes digital IDs and exports certificates by calling two functions of a signature library that
 * is found at run time. Both public methods send their arguments through CallSignatureLibrary,
 * which loads the library for that one call, and then turn any result other than zero into an
 * exception.
 */
#include <zavprnlib/pdf_setting.h>

#include "core/errors.h"
#include "core/table.h"
#include "system/dynamic_library.h"
#include "system/files.h"
#include "system/folders.h"

namespace zav::ornivex::printer {
namespace {

constexpr const wchar_t* kSignatureLibrary = L"zavdsign.dll";
constexpr int kLibraryMissing = -999;
// Higher bits are dropped without an error: options of 0b1010 go on as 0b010.
constexpr DWORD kKnownOptions = 0b111;

// The two functions number their failures differently: -2 is an internal error here but an invalid
// parameter in kExportFailures, so the tables cannot be merged.
constexpr std::pair<int, prnResult> kCreateFailures[] = {
    {kLibraryMissing, prnNotSetUp},
    {-2, prnInternalError},
};

constexpr std::pair<int, prnResult> kExportFailures[] = {
    {kLibraryMissing, prnNotSetUp}, {-4, prnInternalError},    {-3, prnInvalidParameter},
    {-2, prnInvalidParameter},      {-1, prnInvalidParameter},
};

DynamicLibrary LoadSignatureLibrary() {
    const std::wstring programFolder = GetProgramFolder();
    Require(!programFolder.empty(), prnNotSetUp);
    for (const std::wstring& folder : {programFolder + L"Security", FolderOf(GetModulePath(nullptr))}) {
        if (DynamicLibrary library{PathInFolder(folder, kSignatureLibrary)}) return library;
    }
    return DynamicLibrary::FromSearchPath(kSignatureLibrary);
}

template <class... Arguments>
int CallSignatureLibrary(const char* name, Arguments... arguments) {
    const DynamicLibrary library = LoadSignatureLibrary();
    // The function type is built from the argument types as passed, so a caller must pass exactly
    // the types that the export takes; the compiler cannot check this.
    auto* function = library.Find<int(Arguments...)>(name);
    return function ? function(arguments...) : kLibraryMissing;
}

}  // namespace

void CPDFSetting::SignatureCreateDigitalID(const wchar_t* text1, const wchar_t* text2, const wchar_t* text3,
                                           const wchar_t* text4, const wchar_t* text5, const wchar_t* text6,
                                           const wchar_t* text7, prnSigKeyLength keyLength, DWORD options) {
    const int result = CallSignatureLibrary("ZAVDCREATE", text1, text2, text3, text4, text5, text6, text7, keyLength,
                                            options & kKnownOptions);
    Require(result == 0, Lookup(kCreateFailures, result, prnUnknownError));
}

void CPDFSetting::SignatureExportCertificate(const wchar_t* text1, const wchar_t* text2, const wchar_t* text3) {
    const int result = CallSignatureLibrary("ZAVDEXPORT", text1, text2, text3);
    Require(result == 0, Lookup(kExportFailures, result, prnUnknownError));
}

}  // namespace zav::ornivex::printer
