#include <zavprnlib/word_independent_print_job.h>

#include "office/word/word_independent_converter.h"

namespace zav::ornivex::printer {

_t_WordIndependentOption::_t_WordIndependentOption() = default;
_t_WordIndependentOption::_t_WordIndependentOption(const _t_WordIndependentOption&) = default;
_t_WordIndependentOption& _t_WordIndependentOption::operator=(const _t_WordIndependentOption&) = default;

CWordIndependentPrintJob::CWordIndependentPrintJob(const ZAVPRODUCTINFO* productInfo) : CPrintJob{productInfo} {}
CWordIndependentPrintJob::CWordIndependentPrintJob(const CWordIndependentPrintJob&) = default;
CWordIndependentPrintJob& CWordIndependentPrintJob::operator=(const CWordIndependentPrintJob&) = default;
CWordIndependentPrintJob::~CWordIndependentPrintJob() = default;

int CWordIndependentPrintJob::Get_ConvertHyperlinks() { return m_option.ConvertHyperlinks; }
void CWordIndependentPrintJob::Set_ConvertHyperlinks(int on) { m_option.ConvertHyperlinks = on; }

void* CWordIndependentPrintJob::GetCustomInfo() { return &m_option; }
std::size_t CWordIndependentPrintJob::GetCustomInfoSize() const { return sizeof m_option; }
prnPrintJobType CWordIndependentPrintJob::GetTypeOfConverter(const wchar_t*) { return prnJobWordIndependent; }
IConverter* CWordIndependentPrintJob::GetNewConverter(const wchar_t*) {
    return NewConverter<CWordIndependentConverter>();
}
bool CWordIndependentPrintJob::IsInteractiveUserSession() const { return false; }

}  // namespace zav::ornivex::printer
