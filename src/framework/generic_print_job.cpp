/*
 * Connects the exported job class to the generic route. The job keeps its settings in m_option and
 * exposes that record as untyped custom info, and CGenericConverter reads it back when it decides
 * whether to close the program.
 */
#include <zavprnlib/generic_print_job.h>

#include "framework/generic_converter.h"

namespace zav::ornivex::printer {

_t_GenericOption::_t_GenericOption() = default;
_t_GenericOption::_t_GenericOption(const _t_GenericOption&) = default;
_t_GenericOption& _t_GenericOption::operator=(const _t_GenericOption&) = default;

CGenericPrintJob::CGenericPrintJob(const ZAVPRODUCTINFO* productInfo) : CPrintJob{productInfo} {}
CGenericPrintJob::CGenericPrintJob(const CGenericPrintJob&) = default;
CGenericPrintJob& CGenericPrintJob::operator=(const CGenericPrintJob&) = default;
CGenericPrintJob::~CGenericPrintJob() = default;

int CGenericPrintJob::Get_ForceCloseAppOnFinish() const { return m_option.ForceCloseAppOnFinish; }
void CGenericPrintJob::Set_ForceCloseAppOnFinish(int on) { m_option.ForceCloseAppOnFinish = on; }

void* CGenericPrintJob::GetCustomInfo() { return &m_option; }
// OptionsOf accepts a record only if this size is at least that of the option type; with a smaller
// one the converter falls back to defaults.
std::size_t CGenericPrintJob::GetCustomInfoSize() const { return sizeof m_option; }
prnPrintJobType CGenericPrintJob::GetTypeOfConverter(const wchar_t*) { return prnJobGeneric; }
IConverter* CGenericPrintJob::GetNewConverter(const wchar_t*) { return NewConverter<CGenericConverter>(); }

}  // namespace zav::ornivex::printer
