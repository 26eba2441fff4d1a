#include <zavprnlib/image_print_job.h>

#include "web/image_converter.h"

namespace zav::ornivex::printer {

_t_ImageOption::_t_ImageOption() = default;
_t_ImageOption::_t_ImageOption(const _t_ImageOption&) = default;
_t_ImageOption& _t_ImageOption::operator=(const _t_ImageOption&) = default;

CImagePrintJob::CImagePrintJob(const ZAVPRODUCTINFO* productInfo) : CPrintJob{productInfo} {}
CImagePrintJob::CImagePrintJob(const CImagePrintJob&) = default;
CImagePrintJob& CImagePrintJob::operator=(const CImagePrintJob&) = default;
CImagePrintJob::~CImagePrintJob() = default;

int CImagePrintJob::Get_TiffToPng() const { return m_option.TiffToPng; }
void CImagePrintJob::Set_TiffToPng(int on) { m_option.TiffToPng = on; }

void* CImagePrintJob::GetCustomInfo() { return &m_option; }
std::size_t CImagePrintJob::GetCustomInfoSize() const { return sizeof m_option; }
prnPrintJobType CImagePrintJob::GetTypeOfConverter(const wchar_t*) { return prnJobImage; }
IConverter* CImagePrintJob::GetNewConverter(const wchar_t*) { return NewConverter<CImageConverter>(); }

}  // namespace zav::ornivex::printer
