#pragma once

#include "paper.h"
#include "print_job.h"

namespace zav::ornivex::printer {

/// How Word shows tracked changes, when they are printed or exported at all.
enum prnRevisionMode : std::int32_t {
    prnRevisionsUnchanged = 0,
    prnRevisionsInLine = 1,
    prnRevisionsInBalloons = 2,
};

/// The options of CWordPrintJob. Lengths are in inches; a negative one keeps the document's.
struct ZAVPRN_API _t_WordOption {
    /// The bits of LinkFlags.
    enum : std::uint32_t { ConvertHyperlinks = 1, ConvertBookmarks = 2 };

    _t_WordOption();
    _t_WordOption(const _t_WordOption&);
    _t_WordOption& operator=(const _t_WordOption&);

    wchar_t BookmarkDepth[520]{};
    wchar_t DocumentPassword[64]{};
    std::uint32_t LinkFlags = 0;
    prnPaperOrientation PaperOrientation = prnOrientationUnchanged;
    std::int32_t AddInTimeout = -1;
    prnMsoPaperSize PaperSize = prnMsoPaperUnchanged;
    double MarginLeft = -1;
    double MarginTop = -1;
    double MarginRight = -1;
    double MarginBottom = -1;
    double PageWidth = -1;
    double PageHeight = -1;
    std::int32_t EnableAutoMacros = 0;
    std::int32_t PrintInBackground = 1;
    std::int32_t PrintRevisions = 0;
    std::int32_t OpenAndRepair = 0;
    std::int32_t ReadOnly = 0;
    std::int32_t FitInvalidMargins = 1;
    std::int32_t InteractiveUserSession = 1;
    prnRevisionMode RevisionMode = prnRevisionsUnchanged;
    std::int32_t HighQualityModeForGraphics = 0;
    std::uint32_t padding = 0;
};

static_assert(sizeof(_t_WordOption) == 1272);
static_assert(offsetof(_t_WordOption, DocumentPassword) == 1040);
static_assert(offsetof(_t_WordOption, LinkFlags) == 1168);
static_assert(offsetof(_t_WordOption, MarginLeft) == 1184);
static_assert(offsetof(_t_WordOption, EnableAutoMacros) == 1232);
static_assert(offsetof(_t_WordOption, HighQualityModeForGraphics) == 1264);

/// Has Microsoft Word print a document. A setter that is given a value outside its range throws prnInvalidParameter.
class ZAVPRN_API CWordPrintJob : public CPrintJob {
public:
    explicit CWordPrintJob(const ZAVPRODUCTINFO* productInfo);
    CWordPrintJob(const CWordPrintJob& other);
    CWordPrintJob& operator=(const CWordPrintJob& other);
    ~CWordPrintJob() override;

    /// Whether the PDF gets the document's links, and bookmarks for its headings (default off). Bookmarks need links:
    /// switching them on switches links on, and switching links off switches them off. With links, the whole document
    /// is printed whatever the page range.
    int Get_ConvertHyperlinks();
    void Set_ConvertHyperlinks(int on);
    int Get_ConvertBookmarks();
    void Set_ConvertBookmarks(int on);
    /// The heading styles and their levels, as in "Title|1|Subtitle|2"; empty for Word's own nine. Cut to 519
    /// characters.
    const wchar_t* Get_BookmarkDepth();
    void Set_BookmarkDepth(const wchar_t* stylesAndLevels);
    /// The milliseconds allowed for finding the links and headings (default 120 s), 0 for no limit.
    long Get_AddInTimeout();
    void Set_AddInTimeout(long ms);

    /// Cut to 63 characters.
    void Set_DocumentPassword(const wchar_t* password);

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

    /// Default off.
    int Get_EnableAutoMacros();
    void Set_EnableAutoMacros(int on);
    /// Default on.
    int Get_PrintInBackground();
    void Set_PrintInBackground(int on);
    /// Whether tracked changes are printed (default off), and how (from Word 2003).
    int Get_PrintRevisions();
    void Set_PrintRevisions(int on);
    prnRevisionMode Get_RevisionMode();
    void Set_RevisionMode(prnRevisionMode mode);
    /// From Word 2002; default off.
    int Get_OpenAndRepair();
    void Set_OpenAndRepair(int on);
    /// From Word 2003; default off.
    int Get_ReadOnly();
    void Set_ReadOnly(int on);
    /// Whether pages are scaled to the printer's paper when their text would not fit on it (default on).
    int Get_FitInvalidMargins();
    void Set_FitInvalidMargins(int on);
    /// Whether a service converts in the interactive user's session. Default on unless Word is 2010 or later.
    int Get_InteractiveUserSession() const;
    void Set_InteractiveUserSession(int on);
    /// Whether an older document is printed from a copy in the form of Word 2010 (default off).
    int Get_HighQualityModeForGraphics() const;
    void Set_HighQualityModeForGraphics(int on);

    void* GetCustomInfo() override;
    std::size_t GetCustomInfoSize() const override;
    prnPrintJobType GetTypeOfConverter(const wchar_t* input) override;

protected:
    IConverter* GetNewConverter(const wchar_t* input) override;
    bool IsInteractiveUserSession(prnPrintJobType type) const override;

private:
    _t_WordOption m_option;
};

}  // namespace zav::ornivex::printer
