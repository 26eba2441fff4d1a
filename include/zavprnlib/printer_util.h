#pragma once

#include <windows.h>

#include <cstdint>

#include "export.h"

namespace zav::ornivex::printer {

enum prnPrinterAccessResult : std::int32_t {
    prnAccessSuccess = 0,
    prnAccessUnknownError = 1,
    prnAccessNoPrinterName = 2,
    prnAccessPrinterNotFound = 3,
    prnAccessDenied = 4,
};

enum prnPrinterAccessRights : std::int32_t {
    prnRightsNone = 0,
    prnRightsUse = 1,
    prnRightsAdminister = 2,
    prnRightsAdministerAndUse = 3,
};

struct ZAVPRN_API _t_fRECT {
    _t_fRECT();
    _t_fRECT(const _t_fRECT& other);
    _t_fRECT& operator=(const _t_fRECT& other);

    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
};

struct ZAVPRN_API _t_fSIZE {
    _t_fSIZE();
    _t_fSIZE(const _t_fSIZE& other);
    _t_fSIZE& operator=(const _t_fSIZE& other);

    double cx = 0;
    double cy = 0;
};

static_assert(sizeof(_t_fRECT) == 32);
static_assert(sizeof(_t_fSIZE) == 16);

/// Helpers around the print spooler, for any thread. Failures are thrown as CPrintException; the paper and dialog
/// operations throw prnInternalError for a null or empty printer name, and otherwise as OpenPrinterDriver does.
class ZAVPRN_API CPrinterUtil {
public:
    CPrinterUtil& operator=(const CPrinterUtil& other);
    virtual ~CPrinterUtil();

    /// `size` counts characters, in and out. Throws prnPrinterNotFound, also when the buffer is too small.
    static void GetMyDefaultPrinter(wchar_t* buffer, DWORD* size);
    static void SetMyDefaultPrinter(const wchar_t* name);

    /// Never throws. `rights` may be null, and is left alone when no name is given.
    static prnPrinterAccessResult GetPrinterAccessRights(const wchar_t* name, prnPrinterAccessRights* rights);
    /// A handle with as many rights as can be had, for the caller to close with ClosePrinter. Throws
    /// prnPrinterAccessDenied, prnPrinterNotFound or prnUnknownError.
    static HANDLE OpenPrinterDriver(const wchar_t* name);

    /// A form that exists already is left as it is.
    static void AddPaperForm(const wchar_t* printerName, const wchar_t* formName, double widthInches,
                             double heightInches);
    /// A missing form is ignored; one that no user has added throws prnInvalidParameter.
    static void DeletePaperForm(const wchar_t* printerName, const wchar_t* formName);
    /// The driver's number for the paper of a form's name and size; prnInvalidParameter when it has none.
    static long GetPaperSize(const wchar_t* printerName, const wchar_t* formName);
    /// Copies the name, cut to `*size` characters with its terminator, unless `buffer` is null. `*size` becomes the
    /// name's full length, without the terminator.
    static void GetPaperName(const wchar_t* printerName, long paper, wchar_t* buffer, DWORD* size);
    /// Makes a paper the printer's default, and tells the running applications.
    static void SetPaperSize(const wchar_t* printerName, long paper);

    /// Shows the driver's dialog, and tells the running applications.
    static void SetPrinterProperties(HWND parent, const wchar_t* printerName);

    /// How many of the first 16 queued jobs have `documentText` in their name; null counts them all. A null or empty
    /// printer name throws the bare value prnInvalidParameter.
    static long GetPrintJobCount(const wchar_t* printerName, const wchar_t* documentText);

    static double InchesToMillimeters(double inches);
    static double MillimetersToInches(double millimeters);

private:
    CPrinterUtil();
};

}  // namespace zav::ornivex::printer
