#pragma once

#include "print_job.h"

namespace zav::ornivex::printer {

struct ZAVPRN_API _t_GenericOption {
    _t_GenericOption();
    _t_GenericOption(const _t_GenericOption&);
    _t_GenericOption& operator=(const _t_GenericOption&);

    std::int32_t ForceCloseAppOnFinish = 0;
};

static_assert(sizeof(_t_GenericOption) == 4);

/// Prints any file through the shell: with the "printto" verb of its associated program, or else with "print" while
/// the PDF printer is the default printer.
class ZAVPRN_API CGenericPrintJob : public CPrintJob {
public:
    explicit CGenericPrintJob(const ZAVPRODUCTINFO* productInfo);
    CGenericPrintJob(const CGenericPrintJob& other);
    CGenericPrintJob& operator=(const CGenericPrintJob& other);
    ~CGenericPrintJob() override;

    /// Whether a program that still runs after it has printed is ended (default off).
    int Get_ForceCloseAppOnFinish() const;
    void Set_ForceCloseAppOnFinish(int on);

    void* GetCustomInfo() override;
    std::size_t GetCustomInfoSize() const override;
    prnPrintJobType GetTypeOfConverter(const wchar_t* input) override;

protected:
    IConverter* GetNewConverter(const wchar_t* input) override;

private:
    _t_GenericOption m_option;
};

}  // namespace zav::ornivex::printer
