#pragma once

#include "ie_setting.h"
#include "paper.h"
#include "print_job.h"

namespace zav::ornivex::printer {

struct ZAVPRN_API _t_IEOption {
    _t_IEOption();
    _t_IEOption(const _t_IEOption&);
    _t_IEOption& operator=(const _t_IEOption&);

    std::int32_t ResumeOnError = 0;
    std::int32_t WaitTimeAfterPageIsLoaded = 0;
    prnPaperOrientation PaperOrientation = prnOrientationUnchanged;
    std::int32_t HeaderSet = 0;
    std::int32_t FooterSet = 0;
    wchar_t Header[520]{};
    wchar_t Footer[520]{};
    std::int32_t padding1 = 0;
    double MarginLeft = -1;
    double MarginTop = -1;
    double MarginRight = -1;
    double MarginBottom = -1;
    std::int32_t IE8Emulation = 0;
    std::int32_t padding2 = 0;
};

static_assert(sizeof(_t_IEOption) == 2144);
static_assert(offsetof(_t_IEOption, Header) == 20);
static_assert(offsetof(_t_IEOption, MarginLeft) == 2104);

/// Has Internet Explorer print a web page. The PDF printer is the user's default printer meanwhile.
///
/// Once an orientation, a header, a footer or a margin is set, the job's page set-up replaces the browser's whole: what
/// is not set then means portrait, no text and half an inch.
class ZAVPRN_API CIEPrintJob : public CPrintJob {
public:
    explicit CIEPrintJob(const ZAVPRODUCTINFO* productInfo);
    CIEPrintJob(const CIEPrintJob& other);
    CIEPrintJob& operator=(const CIEPrintJob& other);
    ~CIEPrintJob() override;

    /// The browser's own settings. The job owns the object, and does not save it.
    CIESetting* Get_IESetting();

    /// Whether the conversion goes on after a script error (default off).
    int Get_ResumeOnError() const;
    void Set_ResumeOnError(int on);
    /// How long scripts get after the page has loaded (default 0). A negative value throws prnInvalidParameter.
    long Get_WaitTimeAfterPageIsLoaded() const;
    void Set_WaitTimeAfterPageIsLoaded(long ms);
    /// Whether the browser behaves as its version 8 (default off).
    int Get_IE8Emulation() const;
    void Set_IE8Emulation(int on);

    void Set_PaperOrientation(prnPaperOrientation orientation);
    /// Cut to 519 characters; null throws prnInvalidParameter.
    void Set_Header(const wchar_t* text);
    void Set_Footer(const wchar_t* text);
    /// A negative value throws prnInvalidParameter.
    void Set_MarginLeft(double inches);
    void Set_MarginTop(double inches);
    void Set_MarginRight(double inches);
    void Set_MarginBottom(double inches);

    void* GetCustomInfo() override;
    std::size_t GetCustomInfoSize() const override;
    prnPrintJobType GetTypeOfConverter(const wchar_t* input) override;

protected:
    IConverter* GetNewConverter(const wchar_t* input) override;

private:
    _t_IEOption m_option;
    CIESetting m_browserSetting;
};

}  // namespace zav::ornivex::printer
