#pragma once

#include <zavprnlib/conversion_info.h>
#include <zavprnlib/results.h>

#include "system/helper_process.h"
#include "system/host_program.h"
#include "web/office_suite/process_pool.h"

namespace zav::ornivex::printer {

/// The `soffice` of one conversion. At the end of the scope a pooled one is given back, and a private one is stopped.
class SofficeLease {
public:
    /// A pooled process is given back within the time that `request` gives its start, or later.
    SofficeLease(const HostProgram& program, const CConversionInfo& request);
    SofficeLease(const SofficeLease&) = delete;
    SofficeLease& operator=(const SofficeLease&) = delete;
    ~SofficeLease();

    /// prnConversionCannotOpenHost when no process can be had, prnConversionHostOfOtherUser when the pool is another
    /// account's, and prnConversionInitTimeout when `keepWaiting` gave up on the pool.
    prnConversionResult Acquire(bool pooled, const KeepWaiting& keepWaiting) noexcept;

    const SofficeProcess& Process() const { return m_process; }

private:
    const HostProgram& m_program;
    const DWORD m_releaseWaitMs;
    SofficeProcess m_process;
    HelperProcess m_private;
};

}  // namespace zav::ornivex::printer
