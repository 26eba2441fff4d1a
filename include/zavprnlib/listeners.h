#pragma once

#include <windows.h>

#include <cstdint>

#include "results.h"

namespace zav::ornivex::printer {

class CPrintJobInfo;

/// A listener's answer to a print event. Any other value counts as prnMonitorContinue.
enum prnMonitorResponse : std::int32_t {
    prnMonitorContinue = 0,
    prnMonitorCancel = -1,  ///< Refuses the job.
    prnMonitorAbort = -2,   ///< Refuses the job with the printer's second kind of refusal.
};

/// Follows print jobs. It is called on a thread of the library while the printer waits for the answer, so it should
/// return soon. An exception that leaves it counts as prnMonitorContinue.
class ZAVPRN_API IPrinterEventListener {
public:
    IPrinterEventListener();
    IPrinterEventListener(const IPrinterEventListener&);
    IPrinterEventListener& operator=(const IPrinterEventListener&);
    virtual ~IPrinterEventListener();

    /// The job has reached the printer. Changes made to `info` apply to it.
    virtual prnMonitorResponse OnPrinterInit(unsigned long jobId, CPrintJobInfo* info) = 0;
    /// The printer has changed the job's information, and takes changes once more.
    virtual prnMonitorResponse OnPrinterUpdate(unsigned long jobId, CPrintJobInfo* info) = 0;
    virtual prnMonitorResponse OnPrinterStart(unsigned long jobId) = 0;
    virtual prnMonitorResponse OnPageStart(unsigned long jobId, long page) = 0;
    virtual prnMonitorResponse OnPrinterEnd(unsigned long jobId, prnPrinterResult result) = 0;
};

/// Receives print events as the window messages that carry them.
class ZAVPRN_API IDispatchEventListener {
public:
    IDispatchEventListener();
    IDispatchEventListener(const IDispatchEventListener&);
    IDispatchEventListener& operator=(const IDispatchEventListener&);
    virtual ~IDispatchEventListener();

    /// Returns the answer for the printer.
    virtual LRESULT OnEvent(HWND window, UINT message, WPARAM wParam, LPARAM lParam) = 0;
};

/// Is told of print jobs that vanished without announcing their end.
class ZAVPRN_API IJobEventListener {
public:
    IJobEventListener();
    IJobEventListener(const IJobEventListener&);
    IJobEventListener& operator=(const IJobEventListener&);
    virtual ~IJobEventListener();

    virtual void OnJobEnded(DWORD jobNumber, DWORD spoolerJobId, DWORD processId) = 0;
};

}  // namespace zav::ornivex::printer
