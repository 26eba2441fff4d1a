#include <zavprnlib/open_office_print_job.h>

#include "web/office_suite/open_office_converter.h"

namespace zav::ornivex::printer {

_t_OpenOfficeOption::_t_OpenOfficeOption() = default;
_t_OpenOfficeOption::_t_OpenOfficeOption(const _t_OpenOfficeOption&) = default;
_t_OpenOfficeOption& _t_OpenOfficeOption::operator=(const _t_OpenOfficeOption&) = default;

COpenOfficePrintJob::COpenOfficePrintJob(const ZAVPRODUCTINFO* productInfo) : CPrintJob{productInfo} {}
COpenOfficePrintJob::COpenOfficePrintJob(const COpenOfficePrintJob&) = default;
COpenOfficePrintJob& COpenOfficePrintJob::operator=(const COpenOfficePrintJob&) = default;
COpenOfficePrintJob::~COpenOfficePrintJob() = default;

int COpenOfficePrintJob::Get_ConvertBookmarks() const { return m_option.ConvertBookmarks; }
void COpenOfficePrintJob::Set_ConvertBookmarks(int on) { m_option.ConvertBookmarks = on; }
int COpenOfficePrintJob::Get_ProduceDocStructureTags() const { return m_option.ProduceDocStructureTags; }
void COpenOfficePrintJob::Set_ProduceDocStructureTags(int on) { m_option.ProduceDocStructureTags = on; }
int COpenOfficePrintJob::Get_ConvertFormFields() const { return m_option.ConvertFormFields; }
void COpenOfficePrintJob::Set_ConvertFormFields(int on) { m_option.ConvertFormFields = on; }
int COpenOfficePrintJob::Get_ConvertNotes() const { return m_option.ConvertNotes; }
void COpenOfficePrintJob::Set_ConvertNotes(int on) { m_option.ConvertNotes = on; }
int COpenOfficePrintJob::Get_SkipEmptyPages() const { return m_option.SkipEmptyPages; }
void COpenOfficePrintJob::Set_SkipEmptyPages(int on) { m_option.SkipEmptyPages = on; }
int COpenOfficePrintJob::Get_ProcessPooling() const { return m_option.ProcessPooling; }
void COpenOfficePrintJob::Set_ProcessPooling(int on) { m_option.ProcessPooling = on; }

void* COpenOfficePrintJob::GetCustomInfo() { return &m_option; }
std::size_t COpenOfficePrintJob::GetCustomInfoSize() const { return sizeof m_option; }
prnPrintJobType COpenOfficePrintJob::GetTypeOfConverter(const wchar_t*) { return prnJobOpenOffice; }
bool COpenOfficePrintJob::IsInteractiveUserSession(prnPrintJobType) const { return false; }
IConverter* COpenOfficePrintJob::GetNewConverter(const wchar_t*) {
    return NewConverter<COpenOfficeConverter>(GetSetting(), GetDigitalIDPassword());
}

}  // namespace zav::ornivex::printer
