#pragma once

#include <functional>
#include <optional>

#include "framework/input_file.h"
#include "framework/pdf_converter.h"
#include "office/host_watchdog.h"
#include "office/office_auto.h"
#include "system/queue_lock.h"

namespace zav::ornivex::printer {

/// A page range as the applications count it: from 1, with 0 for an open end.
struct OfficePageRange {
    long from;
    long to;

    bool IsWholeDocument() const { return from <= 1 && to <= 0; }
    /// This range, with the whole document given as -1 to -1.
    OfficePageRange OrUnbounded() const { return IsWholeDocument() ? OfficePageRange{-1, -1} : *this; }
    /// This range, with an open start given as `first` and an open end as `last`. No object model takes 0 for either.
    OfficePageRange ClosedBy(long first, long last) const { return {from > 0 ? from : first, to > 0 ? to : last}; }
};

/// What PowerPoint and Publisher take for a page bound that is left out.
inline constexpr long kOmittedPage = -1;

/// One end of a range as an optional argument.
inline Variant PageOrMissing(long page) { return page > 0 ? Variant{page} : Variant::Missing(); }

inline constexpr long kDefaultQueueWaitMs = 120'000;

/// How long a request may wait in a queue. The record's own default does not apply: it stands for no limit.
template <class Option>
long QueueWaitTimeoutOf(const CConversionInfo& request) {
    const Option* options = OptionsOf<Option>(request);
    return options ? options->QueueWaitTimeout : kDefaultQueueWaitMs;
}

/// The steps that every use of an Office application begins and ends with. The route's own steps run in between, and
/// set the result to the code of each before they take it.
class OfficeFlow {
public:
    using Steps = std::function<void(prnConversionResult& result)>;

    OfficeFlow(const OfficeFlow&) = delete;
    OfficeFlow& operator=(const OfficeFlow&) = delete;

    /// Has Run wait its turn in a queue of all processes first. The place is kept for as long as the flow lives.
    void QueueIn(const wchar_t* mutexName, long timeoutMs);

    OfficePageRange PageRange() const;
    /// Sets the limit of the wait for the print job to `ms` from now, or lifts it for 0, whatever it was: for a step
    /// with a time-out of its own.
    void LimitWaitTo(long ms);

    const HostProcess& Process() const { return m_process; }

protected:
    OfficeFlow(CPrintMonitor& monitor, const HostProgram& host, CConversionInfo& request, OfficeAuto& application);
    ~OfficeFlow() = default;

    /// Queue, watch, start, owner and application settings. False when one of them failed.
    bool Begin(OfficeAuto::Purpose purpose);
    /// Stops the watch and lets go of the application.
    void End();

    CPrintMonitor& m_monitor;
    CConversionInfo& m_request;
    prnConversionResult m_result = prnConversionUnknownError;

private:
    bool WaitInQueue();
    bool StartApplication();
    bool FindOwnProcess(OfficeAuto::OwnerTest test);

    OfficeAuto& m_application;
    HostProcess m_process;
    const wchar_t* m_queueName = nullptr;
    DWORD m_queueTimeout = 0;
    QueueLock m_queue;
    std::optional<HostWatchdog> m_watchdog;
};

/// Has an application print a converter's input to the PDF printer.
class OfficePrintFlow : public OfficeFlow {
public:
    OfficePrintFlow(CPDFConverter& converter, CConversionInfo& request, OfficeAuto& application);

    /// `steps` open the document and print it; they end by taking the result of AwaitPrintJob.
    prnConversionResult Run(const Steps& steps);

    /// The file to open, once the steps have prepared it. A temporary copy goes with the flow.
    InputFile& Input() { return m_input; }
    /// The page range, for an application that applies it: the printer is then not told to apply it again.
    OfficePageRange TakePageRange();

private:
    InputFile m_input;
};

/// Has an application write a PDF or XPS file itself. No job reaches the printer, so the monitor's wait for one is the
/// time limit of the export.
class OfficeExportFlow : public OfficeFlow {
public:
    /// `host` must outlive the flow.
    OfficeExportFlow(CPrintMonitor& monitor, const HostProgram& host, CConversionInfo& request, OfficeAuto& application)
        : OfficeFlow{monitor, host, request, application} {}

    /// `steps` open the document and export it to `output`; they end by setting the result to success.
    prnConversionResult Run(const std::wstring& output, const Steps& steps);
};

}  // namespace zav::ornivex::printer
