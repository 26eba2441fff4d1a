#include <zavprnlib/outlook_print_job.h>

#include "core/errors.h"
#include "office/office_flow.h"
#include "office/outlook/outlook_converter.h"

namespace zav::ornivex::printer {

_t_OutlookOption::_t_OutlookOption() = default;
_t_OutlookOption::_t_OutlookOption(const _t_OutlookOption&) = default;
_t_OutlookOption& _t_OutlookOption::operator=(const _t_OutlookOption&) = default;

COutlookPrintJob::COutlookPrintJob(const ZAVPRODUCTINFO* productInfo) : CPrintJob{productInfo} {
    m_option.QueueWaitTimeout = GetDefaultQueueWaitTimeout();
}
COutlookPrintJob::COutlookPrintJob(const COutlookPrintJob&) = default;
COutlookPrintJob& COutlookPrintJob::operator=(const COutlookPrintJob&) = default;
COutlookPrintJob::~COutlookPrintJob() = default;

long COutlookPrintJob::GetDefaultQueueWaitTimeout() { return kDefaultQueueWaitMs; }

long COutlookPrintJob::Get_QueueWaitTimeout() const { return m_option.QueueWaitTimeout; }
void COutlookPrintJob::Set_QueueWaitTimeout(long ms) { m_option.QueueWaitTimeout = NonNegative(ms); }

int COutlookPrintJob::Get_ConvertAttachments() const { return m_option.ConvertAttachments; }
void COutlookPrintJob::Set_ConvertAttachments(int on) { m_option.ConvertAttachments = on; }
int COutlookPrintJob::Get_AttachAttachments() const { return m_option.AttachAttachments; }
void COutlookPrintJob::Set_AttachAttachments(int on) { m_option.AttachAttachments = on; }

void* COutlookPrintJob::GetCustomInfo() { return &m_option; }
std::size_t COutlookPrintJob::GetCustomInfoSize() const { return sizeof m_option; }
prnPrintJobType COutlookPrintJob::GetTypeOfConverter(const wchar_t*) { return prnJobOutlook; }
IConverter* COutlookPrintJob::GetNewConverter(const wchar_t*) { return NewConverter<COutlookConverter>(); }
bool COutlookPrintJob::IsInteractiveUserSession(prnPrintJobType) const { return false; }

}  // namespace zav::ornivex::printer
