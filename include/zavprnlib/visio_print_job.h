#pragma once

#include "paper.h"
#include "print_job.h"

namespace zav::ornivex::printer {

enum prnVisPaperSize : std::int32_t {
    prnVisPaperUnchanged = -1,  ///< The default of option records: the drawing keeps its own.
    prnVisPaperLetter = 0,
    prnVisPaperLegal = 1,
    prnVisPaperA3 = 2,
    prnVisPaperA4 = 3,
    prnVisPaperA5 = 4,
    prnVisPaperB4 = 5,
    prnVisPaperB5 = 6,
    prnVisPaperFolio = 7,
    prnVisPaperNote = 8,
    prnVisPaperCSheet = 9,
    prnVisPaperDSheet = 10,
    prnVisPaperESheet = 11,
};

struct ZAVPRN_API _t_VisioOption {
    _t_VisioOption();
    _t_VisioOption(const _t_VisioOption&);
    _t_VisioOption& operator=(const _t_VisioOption&);

    prnPaperOrientation PaperOrientation = prnOrientationUnchanged;
    prnVisPaperSize PaperSize = prnVisPaperUnchanged;
    std::int32_t reserved[2]{-1, -1};
    std::int32_t PrintScale = -1;
    std::int32_t InteractiveUserSession = 0;
    std::int32_t EnableMacros = 0;
    std::int32_t OpenDocumentCopy = 0;
};

static_assert(sizeof(_t_VisioOption) == 32);
static_assert(offsetof(_t_VisioOption, PrintScale) == 16);
static_assert(offsetof(_t_VisioOption, EnableMacros) == 24);

struct ZAVPRN_API VisioOptionEx {
    VisioOptionEx();
    VisioOptionEx(const VisioOptionEx&);
    VisioOptionEx& operator=(const VisioOptionEx&);

    prnPaperOrientation PaperOrientation = prnOrientationUnchanged;
    prnVisPaperSize PaperSize = prnVisPaperUnchanged;
    std::int32_t reserved[2]{-1, -1};
    std::int32_t PrintScale = -1;
    std::int32_t NativeOfficePDF = 0;
    std::int32_t NativeOfficeStandardPDFA = 0;
    std::int32_t NativeOfficeDocStructureTags = 1;
    std::int32_t IncludeDocProps = 0;
    std::int32_t OptimizeForScreen = 0;
    std::int32_t ConvertHyperlinks = 1;
    std::int32_t VisioTimeout = 120'000;
    std::int32_t EnableMacros = 0;
    std::int32_t OpenDocumentCopy = 0;
};

static_assert(sizeof(VisioOptionEx) == 56);
static_assert(offsetof(VisioOptionEx, NativeOfficePDF) == 20);
static_assert(offsetof(VisioOptionEx, VisioTimeout) == 44);

/// Has Visio print a drawing to the PDF printer. A value out of range throws prnInvalidParameter.
class ZAVPRN_API CVisioPrintJob : public CPrintJob {
public:
    explicit CVisioPrintJob(const ZAVPRODUCTINFO* productInfo);
    CVisioPrintJob(const CVisioPrintJob& other);
    CVisioPrintJob& operator=(const CVisioPrintJob& other);
    ~CVisioPrintJob() override;

    // The page set-up. What is not set stays as the drawing has it.
    void Set_PaperOrientation(prnPaperOrientation orientation);
    void Set_PaperSize(prnVisPaperSize paper);
    /// 1 or more.
    void Set_PrintScale(long percent);

    /// Whether the document's macros may run (default off).
    int Get_EnableMacros() const;
    void Set_EnableMacros(int on);
    /// Whether Visio opens the drawing as a copy (default off).
    int Get_OpenDocumentCopy() const;
    void Set_OpenDocumentCopy(int on);
    /// Whether a service has the job carried out in the interactive user's session (default off).
    int Get_InteractiveUserSession() const;
    void Set_InteractiveUserSession(int on);

    void* GetCustomInfo() override;
    std::size_t GetCustomInfoSize() const override;
    prnPrintJobType GetTypeOfConverter(const wchar_t* input) override;

protected:
    IConverter* GetNewConverter(const wchar_t* input) override;
    bool IsInteractiveUserSession(prnPrintJobType type) const override;

private:
    _t_VisioOption m_option;
};

/// Has Visio 2007 or later export a drawing, as PDF or as XPS that is then printed.
/// The options that it shares with CVisioPrintJob mean the same.
class ZAVPRN_API CVisioPrintJobEx : public CPrintJob {
public:
    explicit CVisioPrintJobEx(const ZAVPRODUCTINFO* productInfo);
    CVisioPrintJobEx(const CVisioPrintJobEx& other);
    CVisioPrintJobEx& operator=(const CVisioPrintJobEx& other);
    ~CVisioPrintJobEx() override;

    void Set_PaperOrientation(prnPaperOrientation orientation);
    void Set_PaperSize(prnVisPaperSize paper);
    void Set_PrintScale(long percent);

    int Get_EnableMacros() const;
    void Set_EnableMacros(int on);
    int Get_OpenDocumentCopy() const;
    void Set_OpenDocumentCopy(int on);

    /// Whether the application writes the PDF itself, without the job's PDF settings, instead of XPS (default off).
    int Get_NativeOfficePDF() const;
    void Set_NativeOfficePDF(int on);
    /// Whether the application writes PDF/A-1 (default off).
    int Get_NativeOfficeStandardPDFA() const;
    void Set_NativeOfficeStandardPDFA(int on);
    /// Whether the application writes structure tags (default on).
    int Get_NativeOfficeDocStructureTags() const;
    void Set_NativeOfficeDocStructureTags(int on);
    /// Whether the document's properties are exported (default off).
    int Get_IncludeDocProps() const;
    void Set_IncludeDocProps(int on);
    /// Whether the output is made for the screen rather than for print (default off).
    int Get_OptimizeForScreen() const;
    void Set_OptimizeForScreen(int on);
    /// Whether links are carried over from the XPS file (default on).
    int Get_ConvertHyperlinks() const;
    void Set_ConvertHyperlinks(int on);
    /// The time limit of the export in milliseconds, 0 for none (default 120 s). Not negative.
    long Get_VisioTimeout() const;
    void Set_VisioTimeout(long ms);

    void* GetCustomInfo() override;
    std::size_t GetCustomInfoSize() const override;
    prnPrintJobType GetTypeOfConverter(const wchar_t* input) override;

protected:
    IConverter* GetNewConverter(const wchar_t* input) override;
    /// Never.
    bool IsInteractiveUserSession(prnPrintJobType type) const override;

private:
    VisioOptionEx m_option;
};

/// Has Visio write the drawing `input` to `output`, as PDF or XPS. `request` gives the VisioOptionEx, the
/// time-outs, the page range and, by its own input's file type, the program. The calling thread needs COM initialised.
ZAVPRN_API void VisioExportDocument(CConversionInfo* request, const std::wstring& input, const std::wstring& output,
                                    prnConversionResult& result);

}  // namespace zav::ornivex::printer
