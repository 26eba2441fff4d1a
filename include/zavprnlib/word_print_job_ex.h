#pragma once

#include "word_print_job.h"

namespace zav::ornivex::printer {

/// What becomes a bookmark of an exported document.
enum prnBookmarks : std::int32_t {
    prnBookmarksNone = 0,
    prnBookmarksFromHeadings = 1,
    prnBookmarksFromDocument = 2,  ///< The document's own bookmarks.
};

/// The options of CWordPrintJobEx. Lengths are in inches; a negative one keeps the document's.
struct ZAVPRN_API _t_WordOptionEx {
    _t_WordOptionEx();
    _t_WordOptionEx(const _t_WordOptionEx&);
    _t_WordOptionEx& operator=(const _t_WordOptionEx&);

    wchar_t DocumentPassword[64]{};
    std::int32_t ConvertHyperlinks = 1;
    prnBookmarks ConvertBookmarks = prnBookmarksNone;
    prnPaperOrientation PaperOrientation = prnOrientationUnchanged;
    prnMsoPaperSize PaperSize = prnMsoPaperUnchanged;
    double MarginLeft = -1;
    double MarginTop = -1;
    double MarginRight = -1;
    double MarginBottom = -1;
    double PageWidth = -1;
    double PageHeight = -1;
    std::int32_t EnableAutoMacros = 0;
    std::int32_t OpenAndRepair = 0;
    std::int32_t ReadOnly = 0;
    std::int32_t InteractiveUserSession = 0;
    std::int32_t OptimizeForScreen = 0;
    std::int32_t IncludeDocProps = 0;
    std::int32_t IncludeDocumentMarkups = 0;
    std::int32_t BitmapNonEmbeddableFonts = 1;
    std::int32_t NativeOfficePDF = 0;
    std::int32_t NativeOfficeStandardPDFA = 0;
    std::int32_t NativeOfficeDocStructureTags = 1;
    std::int32_t WordTimeout = 120'000;
    prnRevisionMode RevisionMode = prnRevisionsUnchanged;
    std::uint32_t padding = 0;
};

static_assert(sizeof(_t_WordOptionEx) == 248);
static_assert(offsetof(_t_WordOptionEx, ConvertHyperlinks) == 128);
static_assert(offsetof(_t_WordOptionEx, MarginLeft) == 144);
static_assert(offsetof(_t_WordOptionEx, EnableAutoMacros) == 192);
static_assert(offsetof(_t_WordOptionEx, NativeOfficePDF) == 224);
static_assert(offsetof(_t_WordOptionEx, RevisionMode) == 240);

/// Has Microsoft Word (2007 or later) export a document: as XPS that is then printed, or as the PDF itself. A setter
/// that is given a value outside its range throws prnInvalidParameter.
class ZAVPRN_API CWordPrintJobEx : public CPrintJob {
public:
    explicit CWordPrintJobEx(const ZAVPRODUCTINFO* productInfo);
    CWordPrintJobEx(const CWordPrintJobEx& other);
    CWordPrintJobEx& operator=(const CWordPrintJobEx& other);
    ~CWordPrintJobEx() override;

    /// Cut to 63 characters.
    void Set_DocumentPassword(const wchar_t* password);

    /// Default on.
    int Get_ConvertHyperlinks();
    void Set_ConvertHyperlinks(int on);
    /// Default none.
    prnBookmarks Get_ConvertBookmarks();
    void Set_ConvertBookmarks(prnBookmarks source);

    /// The document keeps whatever of its page set-up is not set here.
    void Set_PaperOrientation(prnPaperOrientation orientation);
    void Set_PaperSize(prnMsoPaperSize paper);
    void Set_MarginLeft(double inches);
    void Set_MarginTop(double inches);
    void Set_MarginRight(double inches);
    void Set_MarginBottom(double inches);
    /// Each makes the paper prnMsoPaperCustom, which needs both.
    void Set_PageWidth(double inches);
    void Set_PageHeight(double inches);

    /// These are off by default.
    int Get_EnableAutoMacros();
    void Set_EnableAutoMacros(int on);
    int Get_OpenAndRepair();
    void Set_OpenAndRepair(int on);
    int Get_ReadOnly();
    void Set_ReadOnly(int on);
    int Get_InteractiveUserSession() const;
    void Set_InteractiveUserSession(int on);
    int Get_OptimizeForScreen() const;
    void Set_OptimizeForScreen(int on);
    int Get_IncludeDocProps() const;
    void Set_IncludeDocProps(int on);

    /// Whether comments and tracked changes are exported (default off), and how.
    int Get_IncludeDocumentMarkups() const;
    void Set_IncludeDocumentMarkups(int on);
    prnRevisionMode Get_RevisionMode();
    void Set_RevisionMode(prnRevisionMode mode);
    /// Default on.
    int Get_BitmapNonEmbeddableFonts() const;
    void Set_BitmapNonEmbeddableFonts(int on);

    /// Whether Word writes the PDF itself (default off); and then, whether as PDF/A (off) and with tags (on).
    int Get_NativeOfficePDF() const;
    void Set_NativeOfficePDF(int on);
    int Get_NativeOfficeStandardPDFA() const;
    void Set_NativeOfficeStandardPDFA(int on);
    int Get_NativeOfficeDocStructureTags() const;
    void Set_NativeOfficeDocStructureTags(int on);

    /// The milliseconds that Word has to open and export the document (default 120 s), 0 for no limit.
    long Get_WordTimeout();
    void Set_WordTimeout(long ms);

    void* GetCustomInfo() override;
    std::size_t GetCustomInfoSize() const override;
    prnPrintJobType GetTypeOfConverter(const wchar_t* input) override;

protected:
    IConverter* GetNewConverter(const wchar_t* input) override;
    bool IsInteractiveUserSession(prnPrintJobType type) const override;

private:
    _t_WordOptionEx m_option;
};

/// Has Word export `input` to `output`, as PDF or XPS. `request` gives the page range, the time-outs and a
/// _t_WordOptionEx; without one the defaults apply. The calling thread needs COM initialised.
ZAVPRN_API void WordExportDocument(CConversionInfo* request, const std::wstring& input, const std::wstring& output,
                                   prnConversionResult& result);

}  // namespace zav::ornivex::printer
