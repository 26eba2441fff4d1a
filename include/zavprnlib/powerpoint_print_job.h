#pragma once

#include "print_job.h"

namespace zav::ornivex::printer {

enum prnPpColorType : std::int32_t {
    prnPpColor = 0,
    prnPpBlackAndWhite = 1,
    prnPpPureBlackAndWhite = 2,
};

enum prnPpHandoutOrder : std::int32_t {
    prnPpHandoutHorizontalFirst = 0,
    prnPpHandoutVerticalFirst = 1,
};

enum prnPpOutputType : std::int32_t {
    prnPpOutputSlides = 0,
    prnPpOutputBuildSlides = 1,
    prnPpOutputTwoSlideHandouts = 2,
    prnPpOutputThreeSlideHandouts = 3,
    prnPpOutputFourSlideHandouts = 4,
    prnPpOutputSixSlideHandouts = 5,
    prnPpOutputNineSlideHandouts = 6,
    prnPpOutputNotesPages = 7,
    prnPpOutputOutline = 8,
};

struct ZAVPRN_API PowerPointOption {
    PowerPointOption();
    PowerPointOption(const PowerPointOption&);
    PowerPointOption& operator=(const PowerPointOption&);

    prnPpColorType PrintColorType = prnPpColor;
    std::int32_t QueueWaitTimeout = -1;
    std::int32_t FitToPage = 0;
    std::int32_t FrameSlides = 0;
    prnPpHandoutOrder HandoutOrder = prnPpHandoutHorizontalFirst;
    prnPpOutputType OutputType = prnPpOutputSlides;
    std::int32_t InteractiveUserSession = 0;
    std::int32_t EnableMacros = 0;
    std::int32_t EnableConversionRequestQueueing = 1;
    std::int32_t HighQualityModeForGraphics = 0;
};

static_assert(sizeof(PowerPointOption) == 40);
static_assert(offsetof(PowerPointOption, HandoutOrder) == 16);
static_assert(offsetof(PowerPointOption, EnableConversionRequestQueueing) == 32);

struct ZAVPRN_API PowerPointOptionEx : PowerPointOption {
    PowerPointOptionEx();
    PowerPointOptionEx(const PowerPointOptionEx&);
    PowerPointOptionEx& operator=(const PowerPointOptionEx&);

    std::int32_t NativeOfficePDF = 0;
    std::int32_t IncludeDocProps = 0;
    std::int32_t NativeOfficeDocStructureTags = 1;
    std::int32_t BitmapNonEmbeddableFonts = 1;
    std::int32_t NativeOfficeStandardPDFA = 0;
    std::int32_t OptimizeForScreen = 0;
    std::int32_t ConvertHyperlinks = 1;
    std::int32_t PowerPointTimeout = 120'000;
    std::int32_t EnableMacros = 0;  ///< Takes the place of the inherited field, which stays 0.
};

static_assert(sizeof(PowerPointOptionEx) == 76);

/// Has PowerPoint print a presentation to the PDF printer. A value out of range throws prnInvalidParameter.
class ZAVPRN_API CPowerPointPrintJob : public CPrintJob {
public:
    explicit CPowerPointPrintJob(const ZAVPRODUCTINFO* productInfo);
    CPowerPointPrintJob(const CPowerPointPrintJob& other);
    CPowerPointPrintJob& operator=(const CPowerPointPrintJob& other);
    ~CPowerPointPrintJob() override;

    /// 120 seconds, in milliseconds.
    static long GetDefaultQueueWaitTimeout();

    /// The default is prnPpColor.
    prnPpColorType Get_PrintColorType() const;
    void Set_PrintColorType(prnPpColorType type);
    /// The default, and the meaning of an unknown value, is prnPpOutputSlides.
    prnPpOutputType Get_OutputType() const;
    void Set_OutputType(prnPpOutputType type);
    /// The default is prnPpHandoutHorizontalFirst.
    prnPpHandoutOrder Get_HandoutOrder() const;
    void Set_HandoutOrder(prnPpHandoutOrder order);
    /// Whether the slides get a frame (default off).
    int Get_FrameSlides() const;
    void Set_FrameSlides(int on);
    /// Whether the document's macros may run (default off).
    int Get_EnableMacros() const;
    void Set_EnableMacros(int on);
    /// Whether conversions, of all processes, take turns at the one PowerPoint that can run (default on).
    int Get_EnableConversionRequestQueueing() const;
    void Set_EnableConversionRequestQueueing(int on);
    /// The longest wait for a turn in milliseconds, 0 for no limit. Not negative.
    long Get_QueueWaitTimeout() const;
    void Set_QueueWaitTimeout(long ms);

    /// Whether the slides are scaled to the paper (default off).
    int Get_FitToPage() const;
    void Set_FitToPage(int on);
    /// Whether a service has the job carried out in the interactive user's session (default off).
    int Get_InteractiveUserSession() const;
    void Set_InteractiveUserSession(int on);
    /// Whether PowerPoint 2010 and later print in high quality (default off).
    int Get_HighQualityModeForGraphics() const;
    void Set_HighQualityModeForGraphics(int on);

    void* GetCustomInfo() override;
    std::size_t GetCustomInfoSize() const override;
    prnPrintJobType GetTypeOfConverter(const wchar_t* input) override;

protected:
    IConverter* GetNewConverter(const wchar_t* input) override;
    bool IsInteractiveUserSession(prnPrintJobType type) const override;

private:
    PowerPointOption m_option;
};

/// Has PowerPoint 2007 or later export a whole presentation, as PDF or as XPS that is then printed.
/// The options that it shares with CPowerPointPrintJob mean the same.
class ZAVPRN_API CPowerPointPrintJobEx : public CPrintJob {
public:
    explicit CPowerPointPrintJobEx(const ZAVPRODUCTINFO* productInfo);
    CPowerPointPrintJobEx(const CPowerPointPrintJobEx& other);
    CPowerPointPrintJobEx& operator=(const CPowerPointPrintJobEx& other);
    ~CPowerPointPrintJobEx() override;

    prnPpColorType Get_PrintColorType() const;
    void Set_PrintColorType(prnPpColorType type);
    prnPpOutputType Get_OutputType() const;
    void Set_OutputType(prnPpOutputType type);
    prnPpHandoutOrder Get_HandoutOrder() const;
    void Set_HandoutOrder(prnPpHandoutOrder order);
    int Get_FrameSlides() const;
    void Set_FrameSlides(int on);
    int Get_EnableMacros() const;
    void Set_EnableMacros(int on);
    int Get_EnableConversionRequestQueueing() const;
    void Set_EnableConversionRequestQueueing(int on);
    /// A new job has -1, and waits without limit.
    long Get_QueueWaitTimeout() const;
    void Set_QueueWaitTimeout(long ms);

    /// Whether the application writes the PDF itself, without the job's PDF settings, instead of XPS (default off).
    int Get_NativeOfficePDF() const;
    void Set_NativeOfficePDF(int on);
    /// Whether the document's properties are exported (default off).
    int Get_IncludeDocProps() const;
    void Set_IncludeDocProps(int on);
    /// Whether the application writes structure tags (default on).
    int Get_NativeOfficeDocStructureTags() const;
    void Set_NativeOfficeDocStructureTags(int on);
    /// Whether text in fonts that may not be embedded becomes bitmaps (default on).
    int Get_BitmapNonEmbeddableFonts() const;
    void Set_BitmapNonEmbeddableFonts(int on);
    /// Whether the application writes PDF/A-1 (default off).
    int Get_NativeOfficeStandardPDFA() const;
    void Set_NativeOfficeStandardPDFA(int on);
    /// Whether the output is made for the screen rather than for print (default off).
    int Get_OptimizeForScreen() const;
    void Set_OptimizeForScreen(int on);
    /// Whether links are carried over from the XPS file (default on).
    int Get_ConvertHyperlinks() const;
    void Set_ConvertHyperlinks(int on);
    /// The time limit of the export in milliseconds, 0 for none (default 120 s). Not negative.
    long Get_PowerPointTimeout() const;
    void Set_PowerPointTimeout(long ms);

    void* GetCustomInfo() override;
    std::size_t GetCustomInfoSize() const override;
    prnPrintJobType GetTypeOfConverter(const wchar_t* input) override;

protected:
    IConverter* GetNewConverter(const wchar_t* input) override;
    /// Never.
    bool IsInteractiveUserSession(prnPrintJobType type) const override;

private:
    PowerPointOptionEx m_option;
};

/// Has PowerPoint write the presentation `input` to `output`, as PDF or XPS. `request` gives the PowerPointOptionEx
/// and the time-outs; its page range is ignored. The calling thread needs COM initialised.
ZAVPRN_API void PowerPointExportDocument(CConversionInfo* request, const std::wstring& input,
                                         const std::wstring& output, prnConversionResult& result);

}  // namespace zav::ornivex::printer
