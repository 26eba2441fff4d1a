#pragma once

#include "print_job.h"

namespace zav::ornivex::printer {

struct ZAVPRN_API _t_HTMLOption {
    _t_HTMLOption();
    _t_HTMLOption(const _t_HTMLOption&);
    _t_HTMLOption& operator=(const _t_HTMLOption&);

    double PageWidth = -1;
    double PageHeight = -1;
    double MarginLeft = 0.25;
    double MarginTop = 0.25;
    double MarginRight = 0.25;
    double MarginBottom = 0.25;
    std::int32_t WaitTimeAfterPageIsLoaded = 200;
    std::int32_t PrintBGColor = 1;
    std::int32_t reserved = 0;
    wchar_t HTTPUsername[64]{};
    wchar_t HTTPPassword[64]{};
    std::int32_t padding = 0;
};

static_assert(sizeof(_t_HTMLOption) == 320);
static_assert(offsetof(_t_HTMLOption, HTTPUsername) == 60);

/// Converts a web page with the product's own HTML renderer. Nothing is printed, so the job's listener hears no events;
/// printer monitors do.
class ZAVPRN_API CHTMLPrintJob : public CPrintJob {
public:
    explicit CHTMLPrintJob(const ZAVPRODUCTINFO* productInfo);
    CHTMLPrintJob(const CHTMLPrintJob& other);
    CHTMLPrintJob& operator=(const CHTMLPrintJob& other);
    ~CHTMLPrintJob() override;

    /// Unless both are set, the printer's paper is used. A negative value throws prnInvalidParameter.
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

    /// How long scripts get after the page has loaded (default 200). A negative value throws prnInvalidParameter.
    long Get_WaitTimeAfterPageIsLoaded() const;
    void Set_WaitTimeAfterPageIsLoaded(long ms);
    /// Two names for one option: whether backgrounds are drawn (default on).
    int Get_PrintBGColor() const;
    void Set_PrintBGColor(int on);
    int Get_PrintView() const;
    void Set_PrintView(int on);

    /// Used when both are set; they appear on the renderer's command line. Null, or a text of more than 63 characters,
    /// throws prnInvalidParameter.
    void Set_HTTPUsername(const wchar_t* name);
    void Set_HTTPPassword(const wchar_t* password);

    void* GetCustomInfo() override;
    std::size_t GetCustomInfoSize() const override;
    prnPrintJobType GetTypeOfConverter(const wchar_t* input) override;

protected:
    IConverter* GetNewConverter(const wchar_t* input) override;
    bool IsInteractiveUserSession(prnPrintJobType type) const override;

private:
    _t_HTMLOption m_option;
};

}  // namespace zav::ornivex::printer
