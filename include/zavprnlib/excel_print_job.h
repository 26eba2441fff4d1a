#pragma once

#include "paper.h"
#include "print_job.h"

namespace zav::ornivex::printer {

struct ZAVPRN_API ExcelOption {
    ExcelOption();
    ExcelOption(const ExcelOption&);
    ExcelOption& operator=(const ExcelOption&);

    wchar_t DocumentPassword[64]{};
    std::int32_t PrintAllSheets = 0;
    prnPaperOrientation PaperOrientation = prnOrientationUnchanged;
    prnMsoPaperSize PaperSize = prnMsoPaperUnchanged;
    std::int32_t reserved1 = 0;
    double MarginLeft = -1;
    double MarginTop = -1;
    double MarginRight = -1;
    double MarginBottom = -1;
    std::int32_t FitToPagesTall = -1;
    std::int32_t FitToPagesWide = -1;
    std::int32_t Zoom = -1;
    std::int32_t ReadOnly = 0;
    std::int32_t EnableAutoMacros = 0;
    std::int32_t InteractiveUserSession = 0;
    std::int32_t HighQualityModeForGraphics = 0;
    std::int32_t reserved2 = 0;
};

static_assert(sizeof(ExcelOption) == 208);
static_assert(offsetof(ExcelOption, PrintAllSheets) == 128);
static_assert(offsetof(ExcelOption, MarginLeft) == 144);
static_assert(offsetof(ExcelOption, FitToPagesTall) == 176);
static_assert(offsetof(ExcelOption, HighQualityModeForGraphics) == 200);

struct ZAVPRN_API ExcelOptionEx : ExcelOption {
    ExcelOptionEx();
    ExcelOptionEx(const ExcelOptionEx&);
    ExcelOptionEx& operator=(const ExcelOptionEx&);

    std::int32_t NativeOfficePDF = 0;
    std::int32_t IncludeDocProps = 0;
    std::int32_t IgnorePrintAreas = 0;
    std::int32_t OptimizeForScreen = 0;
    std::int32_t ConvertHyperlinks = 1;
    std::int32_t ExcelTimeout = 120'000;
};

static_assert(sizeof(ExcelOptionEx) == 232);

/// Has Excel print a workbook to the PDF printer. A value out of range throws prnInvalidParameter.
class ZAVPRN_API CExcelPrintJob : public CPrintJob {
public:
    explicit CExcelPrintJob(const ZAVPRODUCTINFO* productInfo);
    CExcelPrintJob(const CExcelPrintJob& other);
    CExcelPrintJob& operator=(const CExcelPrintJob& other);
    ~CExcelPrintJob() override;

    /// The password that opens the workbook; cut to 63 characters.
    void Set_DocumentPassword(const wchar_t* password);
    /// Whether the whole workbook is converted, rather than its active sheet (default off).
    int Get_PrintAllSheets() const;
    void Set_PrintAllSheets(int on);
    /// Whether the workbook is opened read-only (default off).
    int Get_ReadOnly() const;
    void Set_ReadOnly(int on);
    /// Whether macros and events are allowed, and the workbook's Auto_Open macros run (default off).
    int Get_EnableAutoMacros() const;
    void Set_EnableAutoMacros(int on);

    // The page set-up. What is not set stays as the sheets have it.
    void Set_PaperOrientation(prnPaperOrientation orientation);
    /// prnMsoPaperCustom changes nothing.
    void Set_PaperSize(prnMsoPaperSize paper);
    void Set_MarginLeft(double inches);
    void Set_MarginTop(double inches);
    void Set_MarginRight(double inches);
    void Set_MarginBottom(double inches);
    /// 10 to 400, or negative for none. A zoom overrides the fitting to pages.
    void Set_Zoom(long percent);
    void Set_FitToPagesTall(long pages);
    void Set_FitToPagesWide(long pages);

    /// Whether a service has the job carried out in the interactive user's session (default off).
    int Get_InteractiveUserSession() const;
    void Set_InteractiveUserSession(int on);
    /// Whether Excel 2010 and later print graphics in high quality (default off).
    int Get_HighQualityModeForGraphics() const;
    void Set_HighQualityModeForGraphics(int on);

    void* GetCustomInfo() override;
    std::size_t GetCustomInfoSize() const override;
    prnPrintJobType GetTypeOfConverter(const wchar_t* input) override;

protected:
    IConverter* GetNewConverter(const wchar_t* input) override;
    bool IsInteractiveUserSession(prnPrintJobType type) const override;

private:
    ExcelOption m_option;
};

/// Has Excel 2007 or later export a workbook, as PDF or as XPS that is then printed.
/// The options that it shares with CExcelPrintJob mean the same.
class ZAVPRN_API CExcelPrintJobEx : public CPrintJob {
public:
    explicit CExcelPrintJobEx(const ZAVPRODUCTINFO* productInfo);
    CExcelPrintJobEx(const CExcelPrintJobEx& other);
    CExcelPrintJobEx& operator=(const CExcelPrintJobEx& other);
    ~CExcelPrintJobEx() override;

    void Set_DocumentPassword(const wchar_t* password);
    int Get_PrintAllSheets() const;
    void Set_PrintAllSheets(int on);
    int Get_ReadOnly() const;
    void Set_ReadOnly(int on);
    int Get_EnableAutoMacros() const;
    void Set_EnableAutoMacros(int on);

    void Set_PaperOrientation(prnPaperOrientation orientation);
    void Set_PaperSize(prnMsoPaperSize paper);
    void Set_MarginLeft(double inches);
    void Set_MarginTop(double inches);
    void Set_MarginRight(double inches);
    void Set_MarginBottom(double inches);
    void Set_Zoom(long percent);
    void Set_FitToPagesTall(long pages);
    void Set_FitToPagesWide(long pages);

    /// Whether the application writes the PDF itself, without the job's PDF settings, instead of XPS (default off).
    int Get_NativeOfficePDF() const;
    void Set_NativeOfficePDF(int on);
    /// Whether the document's properties are exported (default off).
    int Get_IncludeDocProps() const;
    void Set_IncludeDocProps(int on);
    /// Whether the sheets' print areas are ignored (default off).
    int Get_IgnorePrintAreas() const;
    void Set_IgnorePrintAreas(int on);
    /// Whether the output is made for the screen rather than for print (default off).
    int Get_OptimizeForScreen() const;
    void Set_OptimizeForScreen(int on);
    /// Whether links are carried over from the XPS file (default on).
    int Get_ConvertHyperlinks() const;
    void Set_ConvertHyperlinks(int on);
    /// The time limit of the export in milliseconds, 0 for none (default 120 s). Not negative.
    long Get_ExcelTimeout() const;
    void Set_ExcelTimeout(long ms);

    void* GetCustomInfo() override;
    std::size_t GetCustomInfoSize() const override;
    prnPrintJobType GetTypeOfConverter(const wchar_t* input) override;

protected:
    IConverter* GetNewConverter(const wchar_t* input) override;
    /// Never.
    bool IsInteractiveUserSession(prnPrintJobType type) const override;

private:
    ExcelOptionEx m_option;
};

/// Has Excel write the workbook `input` to `output`, as PDF or XPS. `request` gives the ExcelOptionEx, the
/// time-outs and the page range. The calling thread needs COM initialised.
ZAVPRN_API void ExcelExportDocument(CConversionInfo* request, const std::wstring& input, const std::wstring& output,
                                    prnConversionResult& result);

}  // namespace zav::ornivex::printer
