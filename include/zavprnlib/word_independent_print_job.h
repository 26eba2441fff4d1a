#pragma once

#include "print_job.h"

namespace zav::ornivex::printer {

struct ZAVPRN_API _t_WordIndependentOption {
    _t_WordIndependentOption();
    _t_WordIndependentOption(const _t_WordIndependentOption&);
    _t_WordIndependentOption& operator=(const _t_WordIndependentOption&);

    std::int32_t ConvertHyperlinks = 1;
};

static_assert(sizeof(_t_WordIndependentOption) == 4);

/// Converts Word documents without Word, through the product's helper program.
class ZAVPRN_API CWordIndependentPrintJob : public CPrintJob {
public:
    explicit CWordIndependentPrintJob(const ZAVPRODUCTINFO* productInfo);
    CWordIndependentPrintJob(const CWordIndependentPrintJob& other);
    CWordIndependentPrintJob& operator=(const CWordIndependentPrintJob& other);
    ~CWordIndependentPrintJob() override;

    /// Stored only: the helper always hands the document's links to the printer.
    int Get_ConvertHyperlinks();
    void Set_ConvertHyperlinks(int on);

    void* GetCustomInfo() override;
    std::size_t GetCustomInfoSize() const override;
    prnPrintJobType GetTypeOfConverter(const wchar_t* input) override;
    /// False: the helper needs no user's session.
    virtual bool IsInteractiveUserSession() const;

protected:
    using CPrintJob::IsInteractiveUserSession;
    IConverter* GetNewConverter(const wchar_t* input) override;

private:
    _t_WordIndependentOption m_option;
};

}  // namespace zav::ornivex::printer
