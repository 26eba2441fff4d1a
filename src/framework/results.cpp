#include <zavprnlib/results.h>

#include "core/table.h"

namespace zav::ornivex::printer {
namespace {

constexpr const wchar_t* kUndefined = L"Undefined error";

constexpr std::pair<prnResult, const wchar_t*> kResultMessages[] = {
    {prnSuccess, L"Success"},
    {prnUnknownError, L"Unknown error"},
    {prnInternalError, L"Internal error"},
    {prnInvalidParameter, L"Invalid parameter(s)"},
    {prnNotSetUp, L"This product is not setup correctly"},
    {prnPrinterAccessDenied, L"Printer access denied"},
    {prnPrinterNotFound, L"Unable to find printer"},
    {prnCanceled, L"Operation canceled"},
    {prnCanceledByUser, L"Operation canceled by user"},
    {prnOutOfMemory, L"Not enough memory to continue"},
    {prnConversionFailed, L"Conversion failed"},
    {prnCannotOpenInput, L"Unable to open input file"},
    {prnCannotCreateOutput, L"Unable to create output file"},
    {prnCannotCreateTempFile, L"Unable to create temporary file"},
    {prnRegistryAccessDenied, L"Registry access denied"},
    {prnFontEmbeddingFailed, L"Font embedding failed"},
    {prnInvalidColorProfile, L"Invalid or unsupported ICC color profile"},
};

constexpr std::pair<prnConversionResult, const wchar_t*> kConversionMessages[] = {
    {prnConversionSuccess, L"Success"},
    {prnConversionUnknownError, L"Unknown error"},
    {prnConversionUnknownInitError, L"Unknown error during initialization"},
    {prnConversionUnknownPrintError, L"Unknown error during printing"},
    {prnConversionError, L"Conversion error"},
    {prnConversionInitError, L"Conversion error during initialization"},
    {prnConversionPrintError, L"Conversion error during printing"},
    {prnConversionInitTimeout, L"Operation timed out during initialization"},
    {prnConversionPageTimeout, L"Operation timed out during page conversion"},
    {prnConversionFileTimeout, L"Operation timed out during file conversion"},
    {prnConversionCanceled, L"Operation canceled"},
    {prnConversionCanceledDuringInit, L"Operation canceled during initialization"},
    {prnConversionCanceledDuringPrint, L"Operation canceled during printing"},
    {prnConversionHostTerminated, L"Host application terminated"},
    {prnConversionHostTerminatedDuringInit, L"Host application terminated during initialization"},
    {prnConversionHostTerminatedDuringPrint, L"Host application terminated during printing"},
    {prnConversionCannotOpenHost, L"Unable to open host application"},
    {prnConversionCannotOpenInput, L"Unable to open input document"},
    {prnConversionCannotSetPrinter, L"Unable to set default printer"},
    {prnConversionCannotCreateTempData, L"Unable to create temporary data"},
    {prnConversionCannotChangeHostSetting, L"Unable to change application setting"},
    {prnConversionCannotChangeDocumentSetting, L"Unable to change document setting"},
    {prnConversionCannotRunMacro, L"Unable to run macro"},
    {prnConversionPasswordProtected, L"The document is password protected"},
    {prnConversionOutOfMemory, L"Not enough memory to continue"},
    {prnConversionNoAssociation, L"There is no application associated with the given file name extension"},
    {prnConversionAddInUnknownError, L"Unknown error during add-in execution"},
    {prnConversionAddInNotFound, L"Unable to find add-in module"},
    {prnConversionAddInCannotConnect, L"Unable to connect to add-in module"},
    {prnConversionAddInError, L"Error during Add-in execution"},
    {prnConversionAddInTimeout, L"Operation timed out during Add-in execution"},
    {prnConversionQueueTimeout, L"Operation timed out while waiting in queue"},
    {prnConversionHostOfOtherUser, L"Host application is run as different user"},
    {prnConversionXmlLiteMissing, L"XML Lite is missing"},
};

constexpr std::pair<prnPrinterResult, const wchar_t*> kPrinterMessages[] = {
    {prnPrinterSuccess, L"Success"},
    {prnPrinterNoInformation, L"No information is available from printer driver"},
    {prnPrinterCanceled, L"Operation canceled"},
    {prnPrinterJobHasNoOwner, L"This print job has no owner"},
    {prnPrinterNoOutputName, L"Output file name is not specified"},
    {prnPrinterInvalidOutputName, L"Invalid output file name"},
    {prnPrinterOutOfMemory, L"Not enough memory to continue"},
    {prnPrinterNotSetUp, L"Printer driver is not setup correctly"},
    {prnPrinterCannotCreateOutput, L"Unable to create output file"},
    {prnPrinterInvalidPdf, L"Invalid PDF output"},
    {prnPrinterCannotSign, L"Unable to create digital signature"},
    {prnPrinterNoDigitalIdPassword, L"Digital ID password is not specified"},
    {prnPrinterInvalidDigitalIdPassword, L"Invalid digital ID password"},
    {prnPrinterInvalidDigitalIdFile, L"Invalid digital ID file"},
    {prnPrinterFontEmbeddingFailed, L"Font embedding failed"},
    {prnPrinterInvalidColorProfile, L"Invalid or unsupported ICC color profile"},
};

}  // namespace

const wchar_t* MapResultValue(prnResult result) noexcept { return Lookup(kResultMessages, result, kUndefined); }

const wchar_t* MapConversionResultValue(prnConversionResult result) noexcept {
    return Lookup(kConversionMessages, result, kUndefined);
}

const wchar_t* MapPrinterResultValue(prnPrinterResult result) noexcept {
    return Lookup(kPrinterMessages, result, kUndefined);
}

}  // namespace zav::ornivex::printer
