#pragma once

#include "print_job.h"

namespace zav::ornivex::printer {

struct ZAVPRN_API _t_ImageOption {
    _t_ImageOption();
    _t_ImageOption(const _t_ImageOption&);
    _t_ImageOption& operator=(const _t_ImageOption&);

    std::int32_t TiffToPng = 0;
};

static_assert(sizeof(_t_ImageOption) == 4);

/// Converts images through the product's image printing helper.
class ZAVPRN_API CImagePrintJob : public CPrintJob {
public:
    explicit CImagePrintJob(const ZAVPRODUCTINFO* productInfo);
    CImagePrintJob(const CImagePrintJob& other);
    CImagePrintJob& operator=(const CImagePrintJob& other);
    ~CImagePrintJob() override;

    /// Whether the helper turns TIFF images into PNG before it prints them (default off).
    int Get_TiffToPng() const;
    void Set_TiffToPng(int on);

    void* GetCustomInfo() override;
    std::size_t GetCustomInfoSize() const override;
    prnPrintJobType GetTypeOfConverter(const wchar_t* input) override;

protected:
    IConverter* GetNewConverter(const wchar_t* input) override;

private:
    _t_ImageOption m_option;
};

}  // namespace zav::ornivex::printer
