#pragma once

#include "support/jobs.h"

namespace zav::ornivex::printer::test {

/// What a job whose host is going to hang sets its time-out to: long enough for a busy machine to get that far.
inline constexpr long kHangTimeoutMs = 8000;

struct Fault {
    std::string script;
    /// The conversion result that the job must end with; with 0 it must convert its document whole.
    int result;
    /// The time-out that ends a hang.
    void (CPrintJob::*shorten)(long) = nullptr;
    /// The job listener's answer to PrintInit.
    prnMonitorResponse refusal = prnMonitorContinue;
    /// How long the time-out that ends a hang is.
    long shortenTo = kHangTimeoutMs;
    /// The job waits for its print job without limit: only its other time-outs bound it.
    bool withoutInitializationTimeout = false;
    /// A script for every process of the host, which the job has to itself meanwhile: it holds the host's queue for
    /// all processes, and does not queue itself.
    std::string hostScript;
};

struct Route {
    std::string name;
    std::wstring extension;
    std::function<std::unique_ptr<CPrintJob>()> makeJob;
    /// A host that crashes, one that hangs and one that refuses, at least; for a printing host also a refusal of its
    /// job.
    std::vector<Fault> faults;
    /// Its host is a COM server.
    bool automated = false;
    std::wstring (*writeInput)(std::wstring_view name, std::string_view script) = WriteDocument;
    /// The host's image, the mutex by which it lets one conversion of all processes in at a time, and how a job is told
    /// not to wait for it.
    const char* hostImage = nullptr;
    const wchar_t* queue = nullptr;
    void (*stopQueueing)(CPrintJob& job) = nullptr;
};

/// Every route of the library.
const std::vector<Route>& Routes();

/// Routes whose jobs share one host: PowerPoint without its queue, and a shell program that runs only once.
const std::vector<Route>& SharingRoutes();

}  // namespace zav::ornivex::printer::test
