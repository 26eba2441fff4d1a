#pragma once

#include "print_job.h"

namespace zav::ornivex::printer {

enum prnPbPrintGraphics : std::int32_t {
    prnPbGraphicsLowResolution = 0,
    prnPbGraphicsHighResolution = 1,
    prnPbGraphicsNone = 2,
};

struct ZAVPRN_API PublisherOption {
    PublisherOption();
    PublisherOption(const PublisherOption&);
    PublisherOption& operator=(const PublisherOption&);

    prnPbPrintGraphics PrintGraphics = prnPbGraphicsLowResolution;
    std::int32_t InteractiveUserSession = 0;
    std::int32_t EnableMacros = 0;
};

static_assert(sizeof(PublisherOption) == 12);

struct ZAVPRN_API PublisherOptionEx {
    PublisherOptionEx();
    PublisherOptionEx(const PublisherOptionEx&);
    PublisherOptionEx& operator=(const PublisherOptionEx&);

    std::int32_t reserved[3]{};
    std::int32_t NativeOfficePDF = 0;
    std::int32_t IncludeDocProps = 0;
    std::int32_t NativeOfficeDocStructureTags = 1;
    std::int32_t BitmapNonEmbeddableFonts = 1;
    std::int32_t NativeOfficeStandardPDFA = 0;
    std::int32_t ConvertHyperlinks = 1;
    std::int32_t PublisherTimeout = 120'000;
    std::int32_t EnableMacros = 0;
};

static_assert(sizeof(PublisherOptionEx) == 44);
static_assert(offsetof(PublisherOptionEx, NativeOfficePDF) == 12);
static_assert(offsetof(PublisherOptionEx, PublisherTimeout) == 36);

/// Has Publisher print a publication to the PDF printer.
class ZAVPRN_API CPublisherPrintJob : public CPrintJob {
public:
    explicit CPublisherPrintJob(const ZAVPRODUCTINFO* productInfo);
    CPublisherPrintJob(const CPublisherPrintJob& other);
    CPublisherPrintJob& operator=(const CPublisherPrintJob& other);
    ~CPublisherPrintJob() override;

    /// The default, and the meaning of an unknown value, is prnPbGraphicsLowResolution.
    prnPbPrintGraphics Get_PrintGraphics() const;
    void Set_PrintGraphics(prnPbPrintGraphics graphics);
    /// Whether a service has the job carried out in the interactive user's session (default off).
    int Get_InteractiveUserSession() const;
    void Set_InteractiveUserSession(int on);
    /// Whether the document's macros may run (default off).
    int Get_EnableMacros() const;
    void Set_EnableMacros(int on);

    void* GetCustomInfo() override;
    std::size_t GetCustomInfoSize() const override;
    prnPrintJobType GetTypeOfConverter(const wchar_t* input) override;

protected:
    IConverter* GetNewConverter(const wchar_t* input) override;
    bool IsInteractiveUserSession(prnPrintJobType type) const override;

private:
    PublisherOption m_option;
};

/// Has Publisher 2007 or later export a publication, as PDF or as XPS that is then printed.
class ZAVPRN_API CPublisherPrintJobEx : public CPrintJob {
public:
    explicit CPublisherPrintJobEx(const ZAVPRODUCTINFO* productInfo);
    CPublisherPrintJobEx(const CPublisherPrintJobEx& other);
    CPublisherPrintJobEx& operator=(const CPublisherPrintJobEx& other);
    ~CPublisherPrintJobEx() override;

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
    /// Whether links are carried over from the XPS file (default on).
    int Get_ConvertHyperlinks() const;
    void Set_ConvertHyperlinks(int on);
    /// The time limit of the export in milliseconds, 0 for none (default 120 s). Not negative.
    long Get_PublisherTimeout() const;
    void Set_PublisherTimeout(long ms);
    /// Whether the document's macros may run (default off).
    int Get_EnableMacros() const;
    void Set_EnableMacros(int on);

    void* GetCustomInfo() override;
    std::size_t GetCustomInfoSize() const override;
    prnPrintJobType GetTypeOfConverter(const wchar_t* input) override;

protected:
    IConverter* GetNewConverter(const wchar_t* input) override;
    /// Never.
    bool IsInteractiveUserSession(prnPrintJobType type) const override;

private:
    PublisherOptionEx m_option;
};

/// Has Publisher write the publication `input` to `output`, as PDF or XPS. `request` gives the PublisherOptionEx, the
/// time-outs and the page range. The calling thread needs COM initialised.
ZAVPRN_API void PublisherExportDocument(CConversionInfo* request, const std::wstring& input, const std::wstring& output,
                                        prnConversionResult& result);

}  // namespace zav::ornivex::printer
