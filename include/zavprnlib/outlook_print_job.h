#pragma once

#include "print_job.h"

namespace zav::ornivex::printer {

struct ZAVPRN_API _t_OutlookOption {
    _t_OutlookOption();
    _t_OutlookOption(const _t_OutlookOption&);
    _t_OutlookOption& operator=(const _t_OutlookOption&);

    std::int32_t QueueWaitTimeout = -1;
    std::int32_t ConvertAttachments = 0;
    std::int32_t AttachAttachments = 0;
};

static_assert(sizeof(_t_OutlookOption) == 12);

/// Has Outlook print a message, an appointment or a contact card to the PDF printer.
///
/// Outlook prints to the default printer only, so the job makes the PDF printer the user's default while it prints, and
/// gives the user's own back afterwards. Outlook is ended after each job, also an Outlook that the user had open.
class ZAVPRN_API COutlookPrintJob : public CPrintJob {
public:
    explicit COutlookPrintJob(const ZAVPRODUCTINFO* productInfo);
    COutlookPrintJob(const COutlookPrintJob& other);
    COutlookPrintJob& operator=(const COutlookPrintJob& other);
    ~COutlookPrintJob() override;

    /// 120 seconds, in milliseconds.
    static long GetDefaultQueueWaitTimeout();

    /// The longest wait for a turn at Outlook in milliseconds, 0 for no limit. Not negative.
    long Get_QueueWaitTimeout() const;
    void Set_QueueWaitTimeout(long ms);

    // What becomes of a message's attachments, and of those of the messages among them. Each option is 0, the default,
    // or 1; any other value switches both off.
    /// They are converted to PDF and, unless they are to be attached, appended to the message's pages.
    int Get_ConvertAttachments() const;
    void Set_ConvertAttachments(int on);
    /// They are attached to the PDF.
    int Get_AttachAttachments() const;
    void Set_AttachAttachments(int on);

    void* GetCustomInfo() override;
    std::size_t GetCustomInfoSize() const override;
    prnPrintJobType GetTypeOfConverter(const wchar_t* input) override;

protected:
    IConverter* GetNewConverter(const wchar_t* input) override;
    /// Never.
    bool IsInteractiveUserSession(prnPrintJobType type) const override;

private:
    _t_OutlookOption m_option;
};

}  // namespace zav::ornivex::printer
