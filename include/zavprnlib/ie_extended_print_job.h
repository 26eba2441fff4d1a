#pragma once

#include "ie_setting.h"
#include "print_job.h"

namespace zav::ornivex::printer {

enum prnContentOrientation : std::int32_t {
    prnContentUpright = 0,
    prnContentRotated = 1,  ///< By -90 degrees.
};

struct ZAVPRN_API _t_IEExtendedOption {
    _t_IEExtendedOption();
    _t_IEExtendedOption(const _t_IEExtendedOption&);
    _t_IEExtendedOption& operator=(const _t_IEExtendedOption&);

    std::int32_t WaitTimeAfterPageIsLoaded = 0;
    std::int32_t reserved = -1;
    std::int32_t ResumeOnError = 0;
    std::int32_t padding1 = 0;
    double PageWidth = -1;
    double PageHeight = -1;
    double MarginLeft = 0.25;
    double MarginTop = 0.25;
    double MarginRight = 0.25;
    double MarginBottom = 0.25;
    prnContentOrientation ContentOrientation = prnContentUpright;
    std::int32_t AutoAdjustPaperSize = 0;
    std::int32_t ApplyBGColorToPaper = 0;
    std::int32_t padding2 = 0;
    double Resolution;  ///< By default the screen's.
    std::int32_t HorizontalStitching = 0;
    std::int32_t Use64bitIE = 1;
};

static_assert(sizeof(_t_IEExtendedOption) == 96);
static_assert(offsetof(_t_IEExtendedOption, PageWidth) == 16);
static_assert(offsetof(_t_IEExtendedOption, Resolution) == 80);

/// Converts a web page through the product's helper that hosts Internet Explorer and lays out the pages itself.
class ZAVPRN_API CIEExtendedPrintJob : public CPrintJob {
public:
    explicit CIEExtendedPrintJob(const ZAVPRODUCTINFO* productInfo);
    CIEExtendedPrintJob(const CIEExtendedPrintJob& other);
    CIEExtendedPrintJob& operator=(const CIEExtendedPrintJob& other);
    ~CIEExtendedPrintJob() override;

    /// The browser's own settings. The job owns the object, and does not save it.
    CIEExtendedSetting* Get_IEExtendedSetting();

    /// How long scripts get after the page has loaded (default 0). A negative value throws prnInvalidParameter.
    long Get_WaitTimeAfterPageIsLoaded() const;
    void Set_WaitTimeAfterPageIsLoaded(long ms);
    /// Whether the conversion goes on after a script error (default off).
    int Get_ResumeOnError() const;
    void Set_ResumeOnError(int on);
    /// Whether the 64-bit helper runs (the default) or the 32-bit one.
    int Get_Use64bitIE() const;
    void Set_Use64bitIE(int on);

    /// By default the printer's paper. A negative value throws prnInvalidParameter.
    void Set_PageWidth(double inches);
    void Set_PageHeight(double inches);
    /// By default a quarter of an inch.
    double Get_MarginLeft() const;
    void Set_MarginLeft(double inches);
    double Get_MarginTop() const;
    void Set_MarginTop(double inches);
    double Get_MarginRight() const;
    void Set_MarginRight(double inches);
    double Get_MarginBottom() const;
    void Set_MarginBottom(double inches);

    prnContentOrientation Get_ContentOrientation() const;
    void Set_ContentOrientation(prnContentOrientation orientation);
    /// By default the screen's.
    double Get_Resolution() const;
    void Set_Resolution(double dpi);
    /// The helper's layout options; all are off by default.
    int Get_AutoAdjustPaperSize() const;
    void Set_AutoAdjustPaperSize(int on);
    int Get_ApplyBGColorToPaper() const;
    void Set_ApplyBGColorToPaper(int on);
    int Get_HorizontalStitching() const;
    void Set_HorizontalStitching(int on);

    void* GetCustomInfo() override;
    std::size_t GetCustomInfoSize() const override;
    prnPrintJobType GetTypeOfConverter(const wchar_t* input) override;

protected:
    IConverter* GetNewConverter(const wchar_t* input) override;

private:
    _t_IEExtendedOption m_option;
    CIEExtendedSetting m_browserSetting;
};

}  // namespace zav::ornivex::printer
