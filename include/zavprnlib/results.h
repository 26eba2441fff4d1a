#pragma once

#include <cstdint>

#include "export.h"

namespace zav::ornivex::printer {

/// Why a call of the API failed; carried by CPrintException.
enum prnResult : std::int32_t {
    prnSuccess = 0,
    prnUnknownError = -1,
    prnInternalError = -2,
    prnInvalidParameter = -3,
    prnNotSetUp = -5,
    prnPrinterAccessDenied = -18,
    prnPrinterNotFound = -19,
    prnCanceled = -20,
    prnCanceledByUser = -21,
    prnOutOfMemory = -22,
    prnConversionFailed = -33,
    prnCannotOpenInput = -34,
    prnCannotCreateOutput = -35,
    prnCannotCreateTempFile = -36,
    prnRegistryAccessDenied = -37,
    prnFontEmbeddingFailed = -49,
    prnInvalidColorProfile = -50,
};

/// The outcome of one conversion: success, or the step at which it failed.
enum prnConversionResult : std::int32_t {
    prnConversionSuccess = 0,
    prnConversionUnknownError = -1,
    prnConversionUnknownInitError = -2,
    prnConversionUnknownPrintError = -3,
    prnConversionError = -4,
    prnConversionInitError = -5,
    prnConversionPrintError = -6,
    prnConversionInitTimeout = -17,
    prnConversionPageTimeout = -18,
    prnConversionFileTimeout = -19,
    prnConversionCanceled = -20,
    prnConversionCanceledDuringInit = -21,
    prnConversionCanceledDuringPrint = -22,
    prnConversionHostTerminated = -33,
    prnConversionHostTerminatedDuringInit = -34,
    prnConversionHostTerminatedDuringPrint = -35,
    prnConversionCannotOpenHost = -36,
    prnConversionCannotOpenInput = -37,
    prnConversionCannotSetPrinter = -38,
    prnConversionCannotCreateTempData = -49,
    prnConversionCannotChangeHostSetting = -50,
    prnConversionCannotChangeDocumentSetting = -51,
    prnConversionCannotRunMacro = -52,
    prnConversionPasswordProtected = -53,
    prnConversionOutOfMemory = -54,
    prnConversionNoAssociation = -65,
    prnConversionAddInUnknownError = -66,
    prnConversionAddInNotFound = -67,
    prnConversionAddInCannotConnect = -68,
    prnConversionAddInError = -69,
    prnConversionAddInTimeout = -70,
    prnConversionQueueTimeout = -81,
    prnConversionHostOfOtherUser = -82,
    prnConversionXmlLiteMissing = -83,
};

/// The outcome that the PDF printer reports at the end of a print job.
enum prnPrinterResult : std::int32_t {
    prnPrinterSuccess = 0,
    prnPrinterNoInformation = -1,
    prnPrinterCanceled = -2,
    prnPrinterJobHasNoOwner = -3,
    prnPrinterNoOutputName = -4,
    prnPrinterInvalidOutputName = -5,
    prnPrinterOutOfMemory = -6,
    prnPrinterNotSetUp = -17,
    prnPrinterCannotCreateOutput = -19,
    prnPrinterInvalidPdf = -20,
    prnPrinterCannotSign = -21,
    prnPrinterNoDigitalIdPassword = -22,
    prnPrinterInvalidDigitalIdPassword = -33,
    prnPrinterInvalidDigitalIdFile = -34,
    prnPrinterFontEmbeddingFailed = -49,
    prnPrinterInvalidColorProfile = -50,
};

/// The fixed English message of a code, or "Undefined error" for a value without a meaning. The library owns the text.
ZAVPRN_API const wchar_t* MapResultValue(prnResult result) noexcept;
ZAVPRN_API const wchar_t* MapConversionResultValue(prnConversionResult result) noexcept;
ZAVPRN_API const wchar_t* MapPrinterResultValue(prnPrinterResult result) noexcept;

}  // namespace zav::ornivex::printer
